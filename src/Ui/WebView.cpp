#include "Ui/WebView.h"

#include "Ui/Trace.h"

namespace rovane {

WebView::WebView(const QColor& background) : View(background), page_(web::WebEngineLibrary::createPage()) {
    if (!page_)
        return;
    page_->setBackground(background);
    attach(page_->widget());
    connect(page_.get(), &web::WebPage::loadStarted, this, [this] {
        painted_ = false;
        markShape();
    });
    connect(page_.get(), &web::WebPage::loadFinished, this, [this](const QUrl& address, bool succeeded) {
        markShape();
        // A first picture may be the page's background alone; what a tap can reach is there once it has
        // loaded.
        if (succeeded)
            Trace::mark("page-loaded", address.toString());
    });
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
    if (!page_)
        return;
    page_->widget()->setGeometry(rect());
    markShape();
}

void WebView::markShape() {
    // The memory benchmark shows the same pages at the same sizes beside another player, whether or not
    // the room has shown them: a banner that loads in a turned room holds its memory at no size at all.
    if (!Trace::isOn() || page_->url().isEmpty())
        return;
    const QString shape = QString("%1 %2x%3").arg(page_->url().toString()).arg(width()).arg(height());
    if (std::exchange(markedShape_, shape) != shape)
        Trace::mark("page-shape", shape);
}

}  // namespace rovane
