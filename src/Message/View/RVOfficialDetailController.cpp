#include "Message/View/RVOfficialDetailController.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/CommonFunc.h"
#include "Message/Model/RVOfficialDetail.h"
#include "Message/View/MessageStyles.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::OfficialDetail;

constexpr auto kPageTitle = "官方公告";

/// Fits every picture that is wider than `limit`, keeping its proportions.
QString resizeImagesScript(double limit) {
    return QString(R"(
(function () {
    var limit = %1, width = %2;
    for (var index = 0; index < document.images.length; ++index) {
        var image = document.images[index];
        if (image.width > limit) {
            var ratio = image.width / image.height;
            image.height = limit / ratio;
            image.width = width;
            image.align = "left";
        }
    }
})();)")
        .arg(limit, 0, 'f', 6)
        .arg(limit - looks::pictureInset, 0, 'f', 6);
}

}  // namespace

RVOfficialDetailController::RVOfficialDetailController(qint64 officialId)
    : Page(Colors::surface), officialId_(officialId) {
    setStatusBarStyle(StatusBarStyle::Dark);
    navBarView_->titleLabel()->setText(kPageTitle);
    navBarView_->addLeftButton({"nav_back", "返回"}, [this] { backBtnClick(); });
    closeBtn_ = navBarView_->addLeftButton({"nav_close", "关闭"}, [this] { closeBtnClick(); });
    closeBtn_->hide();
    if (web::WebPage* shown = page())
        connect(shown, &web::WebPage::loadFinished, this, &RVOfficialDetailController::didFinishLoading);
}

void RVOfficialDetailController::viewDidLoad() {
    loadOfficialDetailData(officialId_);
}

void RVOfficialDetailController::layoutChildren() {
    // The bar is opaque, and the page starts below it: a page that a link leads to has no room left for
    // a bar of ours at its top.
    place(navBarView_).fillWidth().top().height(navBarView_->barHeight());
    place(browser_).fillWidth().below(navBarView_).bottom();
}

void RVOfficialDetailController::loadOfficialDetailData(qint64 officialId) {
    officialId_ = officialId;
    UserTool::officialDetailInfo(
        officialId,
        {
            .owner = &load_,
            .success =
                [this](const Json& reply) {
                    const std::optional<RVOfficialDetail> detail = RVOfficialDetail::fromReply(reply);
                    if (!detail)
                        return CommonFunc::showAlert("新闻已删除!");
                    navBarView_->titleLabel()->setText(detail->title);
                    if (page())
                        page()->loadHtml(detail->pageHtml(officialDetailTemplate()));
                },
            .error = [](const Json& reply) { CommonFunc::showAlert(reply["message"].safeString()); },
        });
}

void RVOfficialDetailController::didFinishLoading() {
    closeBtn_->setVisible(page()->canGoBack());
    navBarView_->setNeedsLayout();
    page()->runScript("document.documentElement.style.webkitUserSelect='none';");
    page()->runScript(resizeImagesScript(width()));
}

void RVOfficialDetailController::backBtnClick() {
    if (closeBtn_->isVisible())
        page()->goBack();
    else
        leave();
}

}  // namespace rovane
