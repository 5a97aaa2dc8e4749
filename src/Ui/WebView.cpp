#include "Ui/WebView.h"

#include "Ui/Trace.h"

namespace rovane {

WebView::WebView(const QColor& background) : View(background), page_(web::WebEngineLibrary::createPage()) {
    if (!page_)
        return;
    page_->setBackground(background);
    attach(page_->widget());
    connect(page_.get(), &web::WebPage::loadStarted, this, [this] { painted_ = false; });
    connect(page_.get(), &web::WebPage::painted, this, [this] {
        // A view that has been told no address yet draws only its background; so may a page whose
        // address the engine has not yet taken.
        if (painted_ || page_->url().isEmpty())
            return;
        Trace::mark("page-painted", page_->url().toString());
        painted_ = true;
    });
}

WebView::~WebView() {
    // The page deletes what shows it, before the view would.
    page_.reset();
}

void WebView::layoutChildren() {
    if (page_)
        page_->widget()->setGeometry(rect());
}

}  // namespace rovane
