#pragma once

#include "Network/CaptchaResult.h"
#include "Ui/View.h"

namespace rovane {

/// Puts the captcha in front of an action that the server protects with one. The caller sends what the
/// person's answer yields with its own request.
class RVCaptchaVerify {
public:
    struct Handlers {
        std::function<void(const CaptchaResult&)> captchaSecond;
        Action captchaClosed;
        /// The service cannot be used now.
        Action captchaFailed;
        Action netFailed;
    };

    /// Shows a spinner over `view` while the challenge loads. No handler runs once `view` is gone.
    static void requestCaptchaShowView(View* view, Handlers handlers);
};

}  // namespace rovane
