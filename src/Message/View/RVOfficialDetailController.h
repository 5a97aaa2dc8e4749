#pragma once

#include "Common/View/NavigationBar.h"
#include "Network/Callbacks.h"
#include "Ui/Page.h"
#include "Ui/WebView.h"

namespace rovane {

/// One announcement of the platform as a page: its file poured into the app's template, with pictures
/// fitted to the screen. Links load in the page; the close button then leaves in one step.
class RVOfficialDetailController : public Page {
    Q_OBJECT

public:
    explicit RVOfficialDetailController(qint64 officialId);

    qint64 officialId() const { return officialId_; }
    web::WebPage* page() const { return browser_->page(); }
    Label* titleLabel() const { return navBarView_->titleLabel(); }
    Button* closeButton() const { return closeBtn_; }

    void goBack() override { backBtnClick(); }

protected:
    void viewDidLoad() override;
    void layoutChildren() override;

private:
    void loadOfficialDetailData(qint64 officialId);
    void didFinishLoading();
    void backBtnClick();
    void closeBtnClick() { leave(); }

    qint64 officialId_;
    Lifetime load_{this};
    WebView* browser_ = add<WebView>();
    NavigationBar* navBarView_ = add<NavigationBar>();
    Button* closeBtn_ = nullptr;
};

}  // namespace rovane
