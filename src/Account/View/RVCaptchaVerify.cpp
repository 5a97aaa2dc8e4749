#include "Account/View/RVCaptchaVerify.h"

#include "App/State/RVAPIConfig.h"
#include "Common/View/Messages.h"
#include "Platform/CaptchaKit.h"

#include <QPointer>

namespace rovane {
namespace {

constexpr Duration kSetupTimeout = 6s;
constexpr qsizetype kCaptchaIdLength = 32;

}  // namespace

void RVCaptchaVerify::requestCaptchaShowView(View* view, Handlers handlers) {
    QPointer<View> guarded = view;
    const auto clear = [guarded] {
        if (guarded)
            CommonFunc::clearAllMessages(guarded);
    };
    const auto alive = [guarded] { return !guarded.isNull(); };
    CommonFunc::showLoadingMessage("", view);
    CaptchaKit& kit = CaptchaKit::shared();
    kit.configure(
        RVAPIConfig::shared().apiBaseUrl() + "/auth/user.geetest_str", kSetupTimeout,
        [&kit, handlers, clear, alive](const CaptchaSetup& setup) {
            clear();
            if (!alive())
                return;
            if (setup.success != 1 || setup.gt.size() != kCaptchaIdLength)
                return callIfSet(handlers.captchaFailed);
            kit.open(
                [handlers, clear, alive](const CaptchaAnswer& answer) {
                    clear();
                    if (alive() && answer.code == "1" && handlers.captchaSecond) {
                        handlers.captchaSecond({.challenge = answer.result.value("geetest_challenge"),
                                                .seccode = answer.result.value("geetest_seccode"),
                                                .validate = answer.result.value("geetest_validate")});
                    }
                },
                [handlers, clear, alive] {
                    clear();
                    if (alive())
                        callIfSet(handlers.captchaClosed);
                });
        },
        [&kit, handlers, clear, alive] {
            kit.closeIfOpen();
            clear();
            if (alive())
                callIfSet(handlers.netFailed);
        });
}

}  // namespace rovane
