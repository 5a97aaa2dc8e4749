#include "App/State/RVGlobalObject.h"
#include "Common/Model/Router.h"
#include "Support/AppTest.h"
#include "Ui/TextField.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QRegularExpression>

namespace rovane {
namespace {

/// Reads the codes that the sandbox "sends", as a person would read them on their phone.
class SignInTour : public AppTest {
protected:
    SignInTour() {
        sandbox.announce = [this](const QString& line) { announced += line; };
    }

    QString lastCode() const {
        const QRegularExpressionMatch match =
            QRegularExpression("(\\d+)$").match(announced.value(announced.size() - 1));
        return match.captured(1);
    }

    /// Every file of the data folder, read whole.
    QByteArray dataFolderBytes() const {
        QByteArray bytes;
        QDirIterator files(dataFolder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            file.open(QIODevice::ReadOnly);
            bytes += file.readAll();
        }
        return bytes;
    }

    /// The sheet comes once the set-up has been fetched, which the clock does not wait for.
    void waitForSheet(const QString& choice) {
        for (int attempt = 0; attempt < 50 && !find(choice); ++attempt) {
            ASSERT_TRUE(waitUntil([this] { return !server.requests("geetest_str").empty(); }));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            settle();
        }
        ASSERT_TRUE(find(choice));
    }

    void passCaptcha() {
        waitForSheet("通过验证");
        capture("signin-captcha");
        tap("通过验证");
    }

    QStringList announced;
};

TEST_F(SignInTour, AGuestRegistersByPhoneAndIsSignedInWithNoSecretOnDisk) {
    launch();
    Router::shared().showLoginGate("请先登录");
    settle();
    capture("signin-gate");
    tap("注  册");
    fill("请输入您的手机号码", "139");
    tap("发送验证码");
    EXPECT_TRUE(shows("请填写正确的手机号"));
    EXPECT_TRUE(server.requests("auth/user.send_code").empty());

    fill("请输入您的手机号码", "13900000009");
    tap("发送验证码");
    passCaptcha();
    settle();
    ASSERT_EQ(server.requests("auth/user.send_code").size(), 1u);
    EXPECT_EQ(server.requests("auth/user.send_code").back().value("countryCode"), "86");
    EXPECT_TRUE(shows("58S")) << "the button counts down";

    fill("输入验证码", "000000");
    fill("昵称(24个字符以内)", "新来的");
    fill("请输入密码", "secret-42");
    capture("signin-register");
    tap("注册并登录");
    advance(1s);
    EXPECT_TRUE(shows("验证码错误")) << "a wrong code shows the server's message";
    EXPECT_FALSE(RVGlobalObject::shared().isLogin());
    tap("确定");

    fill("输入验证码", lastCode());
    tap("注册并登录");
    settle();
    advance(1s);
    ASSERT_TRUE(RVGlobalObject::shared().isLogin());
    EXPECT_EQ(RVGlobalObject::shared().user.nickname, "新来的");
    EXPECT_FALSE(shows("帐号注册")) << "the gate closed with the registration page";
    EXPECT_FALSE(shows("登录后才能参与直播间互动"));

    const QByteArray stored = dataFolderBytes();
    EXPECT_FALSE(stored.contains("secret-42"));
    EXPECT_FALSE(stored.contains(RVGlobalObject::shared().user.token.toUtf8()));
}

TEST_F(SignInTour, ASignInGoesThroughThePictureCodeAndKeepsWhatWasTypedOnAWrongOne) {
    launch();
    Router::shared().open(Destination::SignIn);
    settle();
    fill("请填写账号/手机号", "demo");
    fill("请输入密码", sandbox::kDemoPassword);
    capture("signin-page");
    tap("登 录");
    settle();
    EXPECT_TRUE(shows("验证"));
    type("0000");
    capture("signin-picture-code");
    tap("确定");
    advance(1s);
    EXPECT_TRUE(shows("图片验证码错误"));
    tap("确定");
    settle();
    EXPECT_FALSE(RVGlobalObject::shared().isLogin());

    fill("输入验证码", lastCode());
    tap("确定");
    settle();
    advance(1s);
    ASSERT_TRUE(RVGlobalObject::shared().isLogin());
    EXPECT_EQ(RVGlobalObject::shared().user.password, sandbox::kDemoPassword);
    EXPECT_FALSE(shows("登 录"));
    EXPECT_FALSE(dataFolderBytes().contains(sandbox::kDemoPassword));
}

TEST_F(SignInTour, AFirstSocialSignInEndsOnTheNicknamePage) {
    launch();
    Router::shared().showLoginGate({});
    settle();
    tap(find("QQ登录"));
    settle();
    capture("signin-social");
    tap("授权失败");
    EXPECT_TRUE(shows("登录失败"));
    advance(2s);
    EXPECT_FALSE(RVGlobalObject::shared().isLogin());

    tap(find("QQ登录"));
    settle();
    tap("同意授权");
    settle();
    advance(1s);
    ASSERT_TRUE(RVGlobalObject::shared().isLogin());
    EXPECT_EQ(RVGlobalObject::shared().user.loginType, LoginType::QQ);
    EXPECT_EQ(server.requests("openid.qq_login_by_token").back().value("channelID"), "iphone");
    ASSERT_TRUE(shows("设置昵称"));
    capture("signin-nickname");
    fill("请输入昵称", "快乐企鹅");
    tap("保存");
    advance(2s);
    settle();
    EXPECT_EQ(RVGlobalObject::shared().user.nickname, "快乐企鹅");
    EXPECT_FALSE(shows("设置昵称"));
    EXPECT_FALSE(dataFolderBytes().contains(RVGlobalObject::shared().user.accessToken.toUtf8()));
}

TEST_F(SignInTour, APasswordIsRecoveredByMail) {
    launch();
    Router::shared().open(Destination::SignIn);
    settle();
    tap("忘记密码");
    fill("请输入您的帐号/手机/邮箱", "demo");
    fill("输入图片中的验证码", lastCode());
    capture("signin-forgot");
    tap("下一步");
    settle();
    capture("signin-choose");
    tap("通过邮件找回密码");
    EXPECT_TRUE(shows("邮箱 ：demo@example.com"));
    tap("获取验证码");
    settle();
    fill("请输入验证码", lastCode());
    tap("确定");
    settle();
    for (TextField* field : allInSight<TextField>()) {
        tap(field);
        type("brand-new-1");
    }
    tap("完成");
    settle();
    capture("signin-reset-done");
    EXPECT_TRUE(shows("密码设置成功，请重新登录"));
    EXPECT_EQ(world.findAccount("demo")->password, "brand-new-1");
}

}  // namespace
}  // namespace rovane
