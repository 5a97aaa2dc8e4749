#pragma once

#include "Common/View/RVBase2Controller.h"

namespace rovane {

class WebView;

/// The registration agreement and privacy policy, a plain page of the mobile site, without the bridge.
class RVProtocolViewController : public RVBase2Controller {
public:
    RVProtocolViewController();

    static QString agreementAddress();
    WebView* webView() const { return webView_; }

protected:
    void viewDidLoad() override;

private:
    WebView* webView_;
};

}  // namespace rovane
