#include "Web/View/RVProtocolViewController.h"

#include "App/State/RVAPIConfig.h"
#include "Ui/WebView.h"

namespace rovane {
namespace {

constexpr auto kAgreementPath = "/nativetom/h/agreement.html?v=20161010";

}  // namespace

RVProtocolViewController::RVProtocolViewController() : RVBase2Controller(Colors::surface) {
    addBackTypeNavBar("注册协议与隐私政策");
    webView_ = addContent<WebView>(Colors::pageBackground);
}

QString RVProtocolViewController::agreementAddress() {
    return RVAPIConfig::shared().mobileSite() + kAgreementPath;
}

void RVProtocolViewController::viewDidLoad() {
    if (webView_->page())
        webView_->page()->load(QUrl(agreementAddress()));
}

}  // namespace rovane
