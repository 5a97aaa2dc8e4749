#pragma once

#include "Network/ApiRequest.h"

namespace rovane {

/// The proof that a person has passed the captcha.
struct CaptchaResult {
    QString challenge;
    QString seccode;
    QString validate;

    Parameters parameters() const {
        return {
            {"geetest_challenge", challenge}, {"geetest_seccode", seccode}, {"geetest_validate", validate}};
    }
};

}  // namespace rovane
