#include "Web/View/WebPages.h"

#include "Account/Model/AccountRoutes.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/PageOpening.h"
#include "Platform/SystemOpener.h"
#include "Ui/Screen.h"
#include "Web/Model/WebRoutes.h"
#include "Web/View/H5BaseController.h"
#include "Web/View/PopupWebController.h"
#include "Web/View/RVProtocolViewController.h"
#include "Web/View/RVShareSheet.h"

namespace rovane {
namespace {

/// The sheet of a web page: the page that opened it reloads or goes to the browser.
void showWebShare(const RVShareContent& content) {
    QPointer<H5BaseController> page = dynamic_cast<H5BaseController*>(Screen::current().topPage());
    RVShareSheet::showH5WithContent(content, [page, url = content.url](ShareType type, int state) {
        if (state != ShareState::Succeeded)
            return;
        switch (type) {
        case ShareType::CopyLink:
            return CommonFunc::showTip("复制链接成功");
        case ShareType::Refresh:
            if (page && page->broswer()->page())
                page->broswer()->page()->reload();
            return;
        case ShareType::OpenInBrowser:
            SystemOpener::shared().open(url);
            return;
        default:
            return CommonFunc::showTip("分享成功");
        }
    });
}

}  // namespace

void addWebPages(Router& router) {
    router.add(pages::webPage, [](const WebAddress& address) {
        pushPage(std::make_unique<H5BaseController>(address.address, address.title));
    });
    router.add(pages::popupWeb, [](const PopupWebPage& page) { PopupWebController::show(page); });
    router.add(pages::webShare, showWebShare);
    router.add(pages::agreement, [] { presentPage(std::make_unique<RVProtocolViewController>()); });
}

}  // namespace rovane
