#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"

namespace rovane::UserTool {
namespace {

ApiRequest login(const QString& account, const QString& password) {
    return ApiRequest::post("auth/user.login").with("account", account).with("password", password);
}

ApiRequest socialLogin(const char* platform, int appType, const QString& token, const QString& openId) {
    return ApiRequest::post("auth/openid.{}_login_by_token", {platform})
        .with("accessToken", token)
        .with("openId", openId)
        .with("appType", appType);
}

ApiRequest phoneRequest(const char* path, const WireValue& mobile, const WireValue& countryCode) {
    return ApiRequest::post(path).with("mobile", mobile).with("countryCode", countryCode);
}

}  // namespace

void loginWithAccount(const QString& account, const QString& password, const Callbacks& callbacks) {
    login(account, password).withInPath("_rand", ApiRequest::cacheBuster()).send(callbacks);
}

void loginWithAccount(const QString& account, const QString& password, const CaptchaResult& captcha,
                      const Callbacks& callbacks) {
    login(account, password).with(captcha.parameters()).send(callbacks);
}

void loginWithAccount(const QString& account, const QString& password, const QString& captchaKey,
                      const QString& captcha, bool isSilent, const Callbacks& callbacks) {
    ApiRequest request = login(account, password);
    (isSilent ? request.silent() : request.with("captchaKey", captchaKey).with("captcha", captcha))
        .send(callbacks);
}

bool signInWithAccountReply(const Json& reply, const QString& password) {
    RVUser user = RVUser::fromJson(reply["data"]);
    if (user.token.isEmpty())
        return false;
    user.password = password;
    user.accessToken.clear();
    user.loginType = LoginType::Account;
    RVSession::shared().signIn(std::move(user));
    return true;
}

void logout(const Callbacks& callbacks) {
    ApiRequest::get("auth/user.logout").withSid().send(callbacks);
}

void qqLoginWithToken(const QString& token, const QString& openId, const Callbacks& callbacks) {
    socialLogin("qq", 1, token, openId).send(callbacks);
}

void wxLoginWithToken(const QString& token, const QString& openId, const Callbacks& callbacks) {
    socialLogin("wx", 2, token, openId).send(callbacks);
}

void wbLoginWithToken(const QString& token, const QString& openId, const Callbacks& callbacks) {
    socialLogin("wb", 3, token, openId).send(callbacks);
}

void userRegister(const QString& account, const QString& nickname, const QString& password,
                  const QString& captchaKey, const QString& captcha, const Callbacks& callbacks) {
    ApiRequest::post("auth/user.register")
        .with("account", account)
        .with("password", password)
        .with("nickname", nickname)
        .with("captchaKey", captchaKey)
        .with("captcha", captcha)
        .send(callbacks);
}

void phoneRegisterWithMobile(const QString& mobile, const QString& countryCode, const QString& nickname,
                             const QString& password, const QString& code, const Callbacks& callbacks) {
    phoneRequest("auth/user.mobile_register", mobile, countryCode)
        .with("nickname", nickname)
        .with("code", code)
        .with("password", password)
        .with("channelID", "iphone")
        .send(callbacks);
}

void addThreePartLoginAccount(const QString& countryCode, const QString& mobile, const QString& password,
                              const QString& code, const Callbacks& callbacks) {
    phoneRequest("auth/user.mobile_bind", mobile, countryCode)
        .with("type", 3)
        .with("password", password)
        .with("code", code)
        .send(callbacks);
}

void loadVeriftyCode(const Callbacks& callbacks) {
    ApiRequest::get("auth/user.captcha").send(callbacks);
}

void loadPhoneRegisterSMSCode(const QString& mobile, const QString& countryCode, const Callbacks& callbacks) {
    phoneRequest("auth/user.send_code", mobile, countryCode).send(callbacks);
}

void loadPhoneRegisterSMSCode(const QString& mobile, const QString& countryCode, const CaptchaResult& captcha,
                              const Callbacks& callbacks) {
    phoneRequest("auth/user.send_code", mobile, countryCode).with(captcha.parameters()).send(callbacks);
}

void loadBindPhoneSMSCode(const QString& mobile, const QString& countryCode, const Callbacks& callbacks) {
    phoneRequest("user/user.bind_mobile", mobile, countryCode).withSid().send(callbacks);
}

void loadBindPhoneVoiceCode(const QString& mobile, const QString& countryCode, const Callbacks& callbacks) {
    phoneRequest("user/user.mobile_voice", mobile, countryCode).withSid().send(callbacks);
}

void commitVerifyInfoWith(const QString& mobile, const QString& countryCode, const QString& code,
                          const Callbacks& callbacks) {
    phoneRequest("user/user.mobile_voice", mobile, countryCode).withSid().with("code", code).send(callbacks);
}

void bindPhoneWithMobile(const QString& mobile, const QString& countryCode, const QString& code,
                         const Callbacks& callbacks) {
    phoneRequest("user/user.bind_mobile", mobile, countryCode).withUid().with("code", code).send(callbacks);
}

void changeBindPhoneWithMobile(const QString& mobile, const QString& countryCode, const QString& code,
                               const QString& captcha, const QString& captchaKey,
                               const Callbacks& callbacks) {
    phoneRequest("user/user.bind_mobile", mobile, countryCode)
        .withUid()
        .with("code", code)
        .with("captchaKey", captchaKey)
        .with("captcha", captcha)
        .send(callbacks);
}

void bbBindingPhoneWithCode(const std::optional<QString>& code, const std::optional<QString>& mobile,
                            const std::optional<QString>& countryCode, const Callbacks& callbacks) {
    phoneRequest("user/user.bb_check_bind_mobile", mobile, countryCode)
        .with("code", code)
        .withSid()
        .send(callbacks);
}

void checkBindMobileWithPhoneNum(const std::optional<QString>& mobile,
                                 const std::optional<QString>& countryCode,
                                 const std::optional<QString>& code, const Callbacks& callbacks) {
    phoneRequest("user/user.check_bind_mobile", mobile, countryCode)
        .withSid()
        .with("code", code)
        .with("isNew", 1)
        .send(callbacks);
}

void checkBindMobile(const Callbacks& callbacks) {
    ApiRequest::post("user/user.check_bind_mobile").withSid().send(callbacks);
}

void safePayVerfify(const QString& roomId, const std::optional<QString>& code, const Callbacks& callbacks) {
    ApiRequest::post("user/user.safe_check")
        .withSid()
        .with("roomId", integerValue(roomId))
        .with("code", code)
        .send(callbacks);
}

void bindEmailWithEmail(const QString& email, const std::optional<QString>& code,
                        const Callbacks& callbacks) {
    ApiRequest::post("user/user.bind_email")
        .with("email", email)
        .withSid()
        .with("code", code)
        .send(callbacks);
}

void checkBindEmailWithCode(const std::optional<QString>& code, const Callbacks& callbacks) {
    ApiRequest::post("user/user.check_bind_email").withSid().with("code", code).send(callbacks);
}

void findPasswordWithAccount(const QString& account, const QString& captcha, const QString& captchaKey,
                             const Callbacks& callbacks) {
    ApiRequest::post("public/user.findpwd")
        .with("account", account)
        .with("captcha", captcha)
        .with("captchaKey", captchaKey)
        .send(callbacks);
}

void verifyWithType(const WireValue& type, const QString& findpwdKey, const std::optional<QString>& code,
                    const Callbacks& callbacks) {
    ApiRequest::post("public/user.verify_code")
        .with("type", type)
        .with("findpwdKey", findpwdKey)
        .with("code", code)
        .send(callbacks);
}

void resetPasswordWithPassword(const QString& password, const QString& identityKey, const QString& findpwdKey,
                               const QString& confirmation, const Callbacks& callbacks) {
    ApiRequest::post("public/user.resetpwd")
        .with("password", password)
        .with("identityKey", identityKey)
        .with("findpwdKey", findpwdKey)
        .with("confirm_password", confirmation)
        .send(callbacks);
}

void bbSetPswWithCheckKey(const QString& checkKey, const QString& password, const QString& confirmation,
                          const Callbacks& callbacks) {
    ApiRequest::post("user/user.bb_set_password")
        .with("checkKey", checkKey)
        .with("password", password)
        .with("confirm_password", confirmation)
        .withSid()
        .send(callbacks);
}

}  // namespace rovane::UserTool
