#include "Account/Model/AccountRoutes.h"
#include "Account/View/LoginPopController.h"
#include "Account/View/PhoneAreaCodePicker.h"
#include "Account/View/RVAccountSafeController.h"
#include "Account/View/RVLoginViewController.h"
#include "Account/View/RVRegisterViewController.h"
#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Router.h"
#include "Common/View/CodeButton.h"
#include "Platform/ImagePicker.h"
#include "Support/AppTest.h"
#include "Ui/ProgressOverlay.h"
#include "Ui/TextField.h"
#include "Ui/Tip.h"
#include "User/Model/UserRoutes.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QJsonDocument>
#include <QRegularExpression>

namespace rovane {
namespace {

/// Reads the codes that the sandbox "sends", as a person would read them on their phone.
class SignInTour : public AppTest {
protected:
    SignInTour() {
        sandbox.announce = [this](const QString& line) { announced += line; };
    }

    /// The last code that the sandbox sent in a line that mentions `target`.
    QString lastCode(const QString& target = {}) const {
        for (auto line = announced.rbegin(); line != announced.rend(); ++line) {
            if (line->contains(target))
                return QRegularExpression("(\\d+)$").match(*line).captured(1);
        }
        return {};
    }

    /// From the sign-in page, through the account and its picture code, to the ways of recovering it.
    /// The tour that names `screen` saves the form as it: a name is saved by one tour only.
    void recoverDemoPassword(const QString& screen = {}) {
        launch();
        Router::shared().open(pages::signIn);
        settle();
        tap("忘记密码");
        fill("请输入您的帐号/手机/邮箱", "demo");
        fill("输入图片中的验证码", lastCode());
        if (!screen.isEmpty())
            capture(screen);
        tap("下一步");
        settle();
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

    /// The sheet comes once the set-up has been fetched, which the clock does not wait for: a busy
    /// machine may take a while.
    void waitForSheet(const QString& choice) {
        ASSERT_TRUE(waitUntil([this, &choice] {
            settle();
            return find(choice) != nullptr;
        })) << "no captcha sheet with "
            << choice.toStdString();
    }

    /// The tour that names `screen` saves the sheet as it.
    void passCaptcha(const QString& screen = {}) {
        waitForSheet("通过验证");
        if (!screen.isEmpty())
            capture(screen);
        tap("通过验证");
    }

    /// For a button that says what the page's title says.
    void tapButton(const QString& title) {
        for (Button* button : allInSight<Button>()) {
            if (button->title() == title)
                return tap(button);
        }
        ADD_FAILURE() << "no button " << title.toStdString();
    }

    QStringList announced;
};

/// Hands over one picture, as a person would choose it from the library.
class ChosenPicture : public ImagePicker {
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(QColor(250, 180, 60));
        picked(picture);
    }
};

TEST_F(SignInTour, AGuestRegistersByPhoneAndIsSignedInWithNoSecretOnDisk) {
    launch();
    Router::shared().open(pages::loginGate, "请先登录");
    settle();
    capture("signin-gate");
    tap("注  册");
    fill("请输入您的手机号码", "139");
    tap("发送验证码");
    EXPECT_TRUE(shows("请填写正确的手机号"));
    EXPECT_TRUE(server.requests("auth/user.send_code").empty());
    advance(3s);

    fill("请输入您的手机号码", "13900000009");
    tap("发送验证码");
    passCaptcha("signin-captcha");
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
    EXPECT_FALSE(RVSession::shared().isLogin());
    tap("确定");

    fill("输入验证码", lastCode());
    tap("注册并登录");
    settle();
    advance(1s);
    ASSERT_TRUE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().nickname, "新来的");
    EXPECT_FALSE(shows("帐号注册")) << "the gate closed with the registration page";
    EXPECT_FALSE(shows("登录后才能参与直播间互动"));

    const QByteArray stored = dataFolderBytes();
    EXPECT_FALSE(stored.contains("secret-42"));
    EXPECT_FALSE(stored.contains(RVSession::shared().user().token.toUtf8()));
}

TEST_F(SignInTour, TheGateShowsAReasonOfTwoLinesWholeAndGrowsForIt) {
    launch();
    for (const QString& reason :
         {QString("登录以后可以发送弹幕消息"), QString("已切换为【标清】画质\n登录可享受高清画质")}) {
        SCOPED_TRACE(reason.toStdString());
        Router::shared().open(pages::loginGate, reason);
        settle();
        auto* gate = inSight<LoginPopController>();
        ASSERT_TRUE(gate);
        const int lines = int(reason.count('\n')) + 1;
        EXPECT_EQ(gate->height() > 300, lines > 1) << gate->height();
        const View* lowest = find("QQ登录");
        ASSERT_TRUE(lowest);
        EXPECT_LE(lowest->mapTo(gate, QPoint(0, lowest->height())).y(), gate->height()) << "the ways in fit";
        if (lines > 1)
            capture("signin-gate-two-lines");
        gate->goBack();
        settle();
    }
}

TEST_F(SignInTour, TheRegistrationPageTakesTheNumberWithoutATapHoweverItIsOpened) {
    struct Case {
        std::string opener;
        std::function<void()> open;
        QString button;
    };
    // The gate comes last: what the sign-in page opened closes with it.
    const std::vector<Case> cases{
        {"pushed by the sign-in page", [] { Router::shared().open(pages::signIn); }, "注册"},
        {"presented by the gate", [] { Router::shared().open(pages::loginGate, QString()); }, "注  册"},
    };
    launch();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.opener);
        each.open();
        settle();
        tap(each.button);
        settle();
        type("139");
        auto* phone = dynamic_cast<TextField*>(find("请输入您的手机号码"));
        ASSERT_TRUE(phone);
        EXPECT_EQ(phone->text(), "139");
        inSight<RVRegisterViewController>()->dismiss(false);
        settle();
    }
}

TEST_F(SignInTour, ASignInGoesThroughThePictureCodeAndKeepsWhatWasTypedOnAWrongOne) {
    launch();
    Router::shared().open(pages::signIn);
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
    EXPECT_FALSE(RVSession::shared().isLogin());

    fill("输入验证码", lastCode());
    tap("确定");
    settle();
    advance(1s);
    ASSERT_TRUE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().password, sandbox::kDemoPassword);
    EXPECT_FALSE(shows("登 录"));
    EXPECT_FALSE(dataFolderBytes().contains(sandbox::kDemoPassword));

    tap("我的");
    tap(find("头像"));
    tap("退出登录");
    tap("确定");
    tap(find("头像"));
    std::vector<TextField*> fields = allInSight<TextField>();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->text(), "demo") << "the last account is filled in";
    EXPECT_FALSE(fields[1]->text().isEmpty());
    EXPECT_FALSE(find("显示密码")->isEnabled()) << "a stored password cannot be revealed";
    tap(fields[1]);
    EXPECT_TRUE(fields[1]->text().isEmpty()) << "editing a stored password starts afresh";
}

// The sign-in page says a refused authorisation in the middle, for two seconds, as it says its other
// messages; the gate's card says it in a tip.
TEST_F(SignInTour, TheSignInPageSaysARefusedSocialSignInInTheMiddle) {
    launch();
    open<RVLoginViewController>();
    settle();
    tap(find("QQ登录"));
    settle();
    tap("授权失败");
    advance(1500ms);
    EXPECT_TRUE(shows("登录失败"));
    EXPECT_TRUE(inSight<ProgressOverlay>());
    EXPECT_TRUE(allInSight<Tip>().empty());
    advance(1s);
    EXPECT_FALSE(shows("登录失败"));
}

TEST_F(SignInTour, AFirstSocialSignInEndsOnTheNicknamePage) {
    launch();
    Router::shared().open(pages::loginGate, {});
    settle();
    tap(find("QQ登录"));
    settle();
    capture("signin-social");
    tap("授权失败");
    EXPECT_TRUE(shows("登录失败"));
    advance(2s);
    EXPECT_FALSE(RVSession::shared().isLogin());

    LoginType announcedAs = LoginType::Account;
    QObject::connect(&Notifications::shared(), &Notifications::userSignIn,
                     [&announcedAs] { announcedAs = RVSession::shared().user().loginType; });
    tap(find("QQ登录"));
    settle();
    tap("同意授权");
    settle();
    advance(1s);
    ASSERT_TRUE(RVSession::shared().isLogin());
    EXPECT_EQ(RVSession::shared().user().loginType, LoginType::QQ);
    EXPECT_EQ(announcedAs, LoginType::QQ) << "the user is stored before the sign-in is announced";
    EXPECT_EQ(server.requests("openid.qq_login_by_token").back().value("channelID"), "iphone");
    ASSERT_TRUE(shows("设置昵称"));
    capture("signin-nickname");
    fill("请输入昵称", "快乐企鹅");
    tap("保存");
    advance(2s);
    settle();
    EXPECT_EQ(RVSession::shared().user().nickname, "快乐企鹅");
    EXPECT_FALSE(shows("设置昵称"));
    EXPECT_FALSE(dataFolderBytes().contains(RVSession::shared().user().accessToken.toUtf8()));
}

TEST_F(SignInTour, ASocialSignInOnTheSignInPageStaysCoveredUntilTheUserIsInAndNamesEveryFailureAlike) {
    launch();
    Router::shared().open(pages::signIn);
    settle();
    server.drop("auth/openid.qq_login_by_token");
    tap(find("QQ登录"));
    settle();
    tap("同意授权");
    settle();
    EXPECT_TRUE(textsInSight().contains("登录失败")) << textsInSight().join(" | ").toStdString();
    EXPECT_FALSE(shows("请检查网络")) << "the sign-in page does not tell a lost request apart";
    advance(3s);

    server.restore("auth/openid.qq_login_by_token");
    server.hold("user/user.info");
    tap(find("QQ登录"));
    settle();
    tap("同意授权");
    settle();
    ASSERT_TRUE(RVSession::shared().isLogin());
    EXPECT_TRUE(shows("正在登录")) << "the user is still being refreshed";
    EXPECT_FALSE(shows("登录成功"));
    server.release("user/user.info");
    settle();
    advance(1s);
    EXPECT_FALSE(shows("正在登录"));
}

TEST_F(SignInTour, APasswordIsRecoveredByMail) {
    recoverDemoPassword("signin-forgot");
    capture("signin-choose");
    tap("通过邮件找回密码");
    EXPECT_TRUE(shows("邮箱 ：") && shows("demo@example.com"));
    tap("获取验证码");
    settle();
    fill("请输入验证码", lastCode());
    tap("下一步");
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

TEST_F(SignInTour, TheRecoveryCodeCountsDownInItsOwnWords) {
    recoverDemoPassword();
    tap("通过短信找回密码");
    auto* button = inSight<CodeButton>();
    ASSERT_TRUE(button);
    tap(button);
    settle();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->title(), "获取验证码") << "for the count's first second";
    advance(1s);
    EXPECT_EQ(button->title(), "59s重新发送");
    capture("signin-recovery-code");
    advance(59s);
    EXPECT_EQ(button->title(), "0s重新发送");
    advance(1s);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(find("下一步"));
}

TEST_F(SignInTour, AWayToRecoverThatTheAccountLacksTakesNoTap) {
    world.findAccount("demo")->email.clear();
    recoverDemoPassword();
    tap("通过邮件找回密码");
    EXPECT_TRUE(find("您正在为账号 demo  找回密码")) << "one blank before the account, two after it";
    tap("通过短信找回密码");
    EXPECT_TRUE(shows("手机 ：") && shows("13800000001"));
}

TEST_F(SignInTour, AnAccountWithNoWayToRecoverIsToldSoAndTheFormGoesOnlyOnceThatIsRead) {
    world.findAccount("demo")->email.clear();
    world.findAccount("demo")->mobile.clear();
    recoverDemoPassword();
    ASSERT_TRUE(waitUntil([this] {
        advance(250ms);
        return shows("该账号未绑定手机或邮箱，无法进行找回密码操作");
    }));
    advance(3s);
    EXPECT_TRUE(find("输入图片中的验证码")) << "the form waits under the alert";
    tap("确定");
    advance(1s);
    settle();
    EXPECT_FALSE(find("输入图片中的验证码"));
    EXPECT_TRUE(find("忘记密码")) << "back on the sign-in page";
}

TEST_F(SignInTour, AWayThatTheReplyLeavesOutMayStillBeTried) {
    server.override("public/user.findpwd", sandbox::ok(QJsonObject{{"email", ""}, {"findpwdKey", "key-1"}}));
    recoverDemoPassword();
    ASSERT_TRUE(shows("通过短信找回密码")) << "only an empty text is a way the account lacks";
    tap("通过邮件找回密码");
    EXPECT_FALSE(shows("邮箱 ："));
    tap("通过短信找回密码");
    EXPECT_TRUE(shows("手机 ："));
}

TEST_F(SignInTour, TheProfileChangesAvatarNicknameAndGenderAndSignsOut) {
    device.provide<ImagePicker, ChosenPicture>();
    launch();
    signIn();
    tap("我的");
    tap(find("头像"));
    capture("profile");
    tap(find("头像"));
    tap("从相册选择");
    settle();
    EXPECT_EQ(world.uploads.size(), 1);
    EXPECT_TRUE(RVSession::shared().user().avatar.endsWith("_1.jpg"));

    tap("性别");
    tap("女");
    settle();
    EXPECT_EQ(world.findAccount("demo")->gender, 1);
    EXPECT_TRUE(shows("女"));

    tap("昵称");
    fill("请输入昵称", "新名字");
    tap("保存");
    advance(2s);
    settle();
    EXPECT_EQ(world.findAccount("demo")->nickname, "新名字");
    EXPECT_TRUE(shows("新名字"));

    tap("退出登录");
    tap("确定");
    settle();
    EXPECT_FALSE(RVSession::shared().isLogin());
    EXPECT_FALSE(server.requests("auth/user.logout").empty());
    EXPECT_TRUE(shows("未登录")) << "back on the me tab, signed out";
    tap(find("头像"));
    EXPECT_TRUE(shows("请填写账号/手机号")) << "a guest is led to the sign-in page";
}

TEST_F(SignInTour, APhoneAndAnAddressAreRebound) {
    launch();
    signIn();
    tap("我的");
    tap(find("头像"));
    tap("账号与安全");
    capture("account-safety");
    tap("重置绑定手机");
    advance(1s);
    fill("请输入已绑定的手机号", "13800000001");
    tap("获取验证码");
    advance(2s);
    fill("六位数字验证码", lastCode("13800000001"));
    tap("验 证");
    advance(3s);
    settle();
    ASSERT_TRUE(shows("重置绑定手机"));
    fill("输入手机号码", "13900000077");
    tap("获取验证码");
    advance(2s);
    fill("输入验证码", lastCode("13900000077"));
    fill("输入图片验证码", lastCode("图片"));
    capture("account-rebind-phone");
    tap("绑定");
    advance(3s);
    settle();
    EXPECT_EQ(world.findAccount("demo")->mobile, "13900000077");
    EXPECT_EQ(RVSession::shared().user().bindMobile, "13900000077");

    Router::shared().open(pages::profile);
    settle();
    tap("账号与安全");
    tap("demo@example.com");
    tap("获取验证码");
    advance(2s);
    fill("六位数字验证码", lastCode("demo@example.com"));
    tapButton("验证邮箱");
    advance(3s);
    settle();
    const QString address = "a.rather.long.address.for.a.person@example.com";
    fill("请输入要绑定的邮箱", address);
    tap("获取验证码");
    advance(2s);
    EXPECT_EQ(server.requests("user/user.bind_email").back().value("email"), address)
        << "an address longer than 20 characters goes out whole";
    fill("请输入验证码", lastCode(address));
    tap("绑定");
    advance(3s);
    settle();
    EXPECT_EQ(world.findAccount("demo")->email, address);
    EXPECT_TRUE(shows("a****her.long.address")) << "the security page shows the masked address";
    EXPECT_FALSE(dataFolderBytes().contains("a****her.long.address")) << "the binding stores no user";
}

TEST_F(SignInTour, TheSecurityRowLeadsToTheMenuForAnAccountNameOrABoundPhoneAndElseToBinding) {
    struct Case {
        QString account;
        QString phone;
        bool menu;
    };
    launch();
    signIn();
    const RVUser demo = RVSession::shared().user();
    for (const Case& each : std::vector<Case>{
             {"demo", "", true},
             {"  ", "", true},
             {"", "13800000001", true},
             {"", "", false},
         }) {
        SCOPED_TRACE(QString("account '%1', phone '%2'").arg(each.account, each.phone).toStdString());
        RVUser user = demo;
        user.account = each.account;
        user.bindMobile = each.phone;
        RVSession::shared().signIn(user);
        Router::shared().open(pages::profile);
        settle();
        tap("账号与安全");
        EXPECT_EQ(inSight<RVAccountSafeController>() != nullptr, each.menu);
        EXPECT_EQ(inSight<RVPhoneBindController>() != nullptr, !each.menu);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        settle();
    }
}

TEST_F(SignInTour, TheAreaCodeIsPickedOnAPickerPushedOverTheFormThatPopsItself) {
    launch();
    Router::shared().open(pages::signIn);
    settle();
    tap("注册");
    settle();
    Page* form = inSight<RVRegisterViewController>();
    ASSERT_TRUE(form);
    tap("+86");
    settle();
    auto* picker = inSight<PhoneAreaCodePicker>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->stack(), form->stack()) << "pushed onto the form's own stack, not presented";
    const View* searchBar = find("搜索");
    ASSERT_TRUE(searchBar);
    EXPECT_EQ(colorAt(searchBar->mapTo(searchBar->window(), QPoint(3, 3))), QColor(85, 85, 85))
        << "in the account pages' theme";
    capture("account-area-code");
    fill("搜索", "85");
    EXPECT_TRUE(shows("中国香港 (+852)"));
    EXPECT_FALSE(find("美国 (+1)")) << "the search names countries by their code too";
    tap("中国香港 (+852)");
    settle();
    EXPECT_FALSE(inSight<PhoneAreaCodePicker>());
    EXPECT_EQ(inSight<Page>(), form);
    EXPECT_TRUE(shows("+852"));
}

TEST_F(SignInTour, TheCheckBeforeARebindShowsWhereElseTheCodeGoes) {
    launch();
    for (const auto& [account, line] :
         {std::pair{"demo", "demo@example.com"}, {"newbie", "您还没绑定邮箱"}}) {
        signIn(account);
        server.hold("user/user.info");
        open<RVChangeCheckController>();
        EXPECT_FALSE(find(line)) << "the line waits for the user's information";
        server.release("user/user.info");
        settle();
        EXPECT_TRUE(find(line)) << "the address alone, after the mail icon";
        if (account == QString("demo"))
            capture("account-check-rebind");
        server.restore("user/user.info");
        press(Qt::Key_Escape);
        settle();
    }
}

TEST_F(SignInTour, TheRebindPageCutsThePhoneAndTheCodeButNotThePictureCode) {
    launch();
    signIn();
    open<RVChangeBindController>();
    fill("输入手机号码", "1390000000012345678901");
    fill("输入验证码", "1234567");
    fill("输入图片验证码", "abcdef");
    const std::vector<TextField*> fields = allInSight<TextField>();
    ASSERT_EQ(fields.size(), 3u);
    EXPECT_EQ(fields[0]->text(), "13900000000123456789");
    EXPECT_EQ(fields[1]->text(), "123456");
    EXPECT_EQ(fields[2]->text(), "abcdef") << "the server judges the picture code";
}

TEST_F(SignInTour, ASocialAccountBindsAPhoneAndAPasswordAfterAClosedCaptcha) {
    launch();
    Router::shared().open(pages::loginGate, {});
    settle();
    tap(find("微博登录"));
    settle();
    tap("同意授权");
    advance(3s);
    settle();
    ASSERT_TRUE(shows("设置昵称"));
    tap("返回");
    settle();
    Router::shared().open(pages::bindPhone);
    settle();
    auto password = [] {
        for (TextField* field : allInSight<TextField>()) {
            if (field->accessibleName() == "请输入密码")
                return field;
        }
        return static_cast<TextField*>(nullptr);
    };
    ASSERT_TRUE(password());
    EXPECT_TRUE(password()->isSecure()) << "a password is hidden from the start";

    fill("请填写手机号码", "13900000055");
    tap("获取验证码");
    waitForSheet("通过验证");
    capture("account-social-binding");
    tap("取消");
    settle();
    EXPECT_TRUE(find("获取验证码")->isEnabled()) << "no code went out, so the button is offered again";
    EXPECT_TRUE(server.requests("auth/user.send_code").empty());

    tap("获取验证码");
    passCaptcha();
    settle();
    advance(61s);
    EXPECT_FALSE(find("获取验证码")->isEnabled()) << "a sent code locks the button until a binding is tried";
    fill("请填写收到的验证码", lastCode("13900000055"));
    fill("请输入密码", "social-pass-1");
    tap("注册并登录");
    settle();
    EXPECT_EQ(RVSession::shared().user().bindMobile, "13900000055");
    EXPECT_EQ(world.findAccount("13900000055")->password, "social-pass-1");
    EXPECT_FALSE(shows("绑定洛凡账号"));
}

TEST_F(SignInTour, ACodeCountsDownOnceAndStopsWithItsPage) {
    launch();
    signIn("newbie");
    Router::shared().open(pages::bindPhone);
    settle();
    fill("请输入您的手机号", "13900000066");
    server.hold("user/user.bind_mobile");
    tap("获取验证码");
    tap("获取验证码");
    server.release("user/user.bind_mobile");
    settle();
    advance(10s);
    EXPECT_TRUE(shows("50s重新发送")) << "two replies restart the one count, which runs at its own speed";
    tap("返回");
    settle();
    Router::shared().open(pages::bindPhone);
    settle();
    EXPECT_TRUE(find("获取验证码")->isEnabled()) << "a new page starts with its own count";

    fill("请输入您的手机号", "13900000066");
    tap("获取验证码");
    advance(2s);
    fill("验证码是六位数字", lastCode("13900000066"));
    capture("account-bind-phone");
    tap("提交");
    advance(2s);
    settle();
    EXPECT_EQ(world.findAccount("newbie")->mobile, "13900000066");
    EXPECT_TRUE(RVSession::shared().user().isBindMobile());
}

TEST_F(SignInTour, EachCodePageCountsDownByItsOwnRule) {
    launch();
    signIn();
    struct Case {
        std::string page;
        std::function<void()> open;
        QString firstSecond;
    };
    const std::vector<Case> cases{
        {"e-mail check", [this] { open<RVVerifyEmailController>(); }, "获取验证码"},
        {"phone check", [this] { open<RVVerifyController>(); }, "获取验证码"},
        {"phone binding",
         [this] {
             world.findAccount("demo")->mobile.clear();
             open<RVPhoneBindController>();
             fill("请输入您的手机号码", "13900000088");
         },
         "60s"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.page);
        each.open();
        auto* button = inSight<CodeButton>();
        ASSERT_TRUE(button);
        tap(button);
        EXPECT_EQ(button->title(), each.firstSecond);
        EXPECT_FALSE(button->isEnabled());
        advance(1s);
        EXPECT_EQ(button->title(), "59s");
        advance(59s);
        EXPECT_EQ(button->title(), "0s") << "0 has a second of its own";
        EXPECT_FALSE(button->isEnabled());
        advance(1s);
        EXPECT_TRUE(button->isEnabled());
        EXPECT_EQ(button->title(), "获取验证码");
        tap("返回");
        settle();
    }
}

TEST_F(SignInTour, ASignInWithoutATokenSignsNobodyIn) {
    launch();
    QStringList heard;
    QObject::connect(&Notifications::shared(), &Notifications::userSignIn,
                     [&heard] { heard += RVSession::shared().user().nickname; });
    server.override("auth/user.login", sandbox::ok(QJsonObject{{"uid", "9001"}, {"nickname", "无令牌"}}));
    Router::shared().open(pages::signIn);
    settle();
    fill("请填写账号/手机号", "demo");
    fill("请输入密码", sandbox::kDemoPassword);
    tap("登 录");
    settle();
    fill("输入验证码", lastCode("图片"));
    tap("确定");
    settle();
    EXPECT_FALSE(RVSession::shared().isLogin());
    EXPECT_TRUE(heard.isEmpty());
    EXPECT_TRUE(shows("确定")) << "the picture card stays open for another try";

    server.restore("auth/user.login");
    fill("输入验证码", lastCode("图片"));
    tap("确定");
    settle();
    EXPECT_EQ(heard, QStringList{"追风少年"}) << "whoever hears of a sign-in finds the user stored";
}

TEST_F(SignInTour, AnOverseasNumberLosesOneLeadingZeroBehindItsCode) {
    launch();
    Router::shared().open(pages::signIn);
    settle();
    tap("海外手机登录");
    settle();
    for (const auto& [typed, sent] : {std::pair{"0123", "1-123"}, {"00123", "1-0123"}, {"4567", "1-4567"}}) {
        fill("请输入您的手机号", typed);
        fill("请输入密码", "pass");
        tap("登 录");
        settle();
        ASSERT_FALSE(find("通过验证")) << "without the review the picture code stands for the captcha kit";
        fill("输入验证码", lastCode());
        tap("确定");
        settle();
        ASSERT_FALSE(server.requests("auth/user.login").empty());
        EXPECT_EQ(server.requests("auth/user.login").back().value("account"), sent);
        advance(1s);
        tap("确定");
        press(Qt::Key_Escape);
        settle();
    }
}

TEST_F(SignInTour, AnUnusableCaptchaFallsBackToAPlainCodeRequestAndALostOneSendsNothing) {
    launch();
    Router::shared().open(pages::loginGate, {});
    settle();
    tap("注  册");
    fill("请输入您的手机号码", "13900000011");
    const auto setup = [](int success, qsizetype idLength) {
        const QJsonObject body{{"success", success}, {"gt", QString(idLength, 'a')}, {"challenge", "c"}};
        return sandbox::Response{.body = QJsonDocument(body).toJson()};
    };
    for (const auto& [success, idLength] : {std::pair{0, 32}, {1, 31}, {1, 33}}) {
        server.override("geetest_str", setup(success, idLength));
        server.forgetRequests();
        tap("发送验证码");
        ASSERT_TRUE(waitUntil([this] { return !server.requests("auth/user.send_code").empty(); }));
        settle();
        EXPECT_FALSE(server.requests("auth/user.send_code").back().has("geetest_challenge"));
        EXPECT_FALSE(find("通过验证")) << "no captcha opens";
        advance(60s);
    }

    server.restore("geetest_str");
    server.drop("geetest_str");
    server.forgetRequests();
    tap("发送验证码");
    ASSERT_TRUE(waitUntil([this] { return !server.requests("geetest_str").empty(); }));
    for (int turn = 0; turn < 20; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }
    EXPECT_TRUE(server.requests("auth/user.send_code").empty());
    EXPECT_FALSE(find("通过验证"));
    EXPECT_TRUE(find("发送验证码")->isEnabled());
}

TEST_F(SignInTour, APageClosedDuringItsRequestHearsNothingAndALostRequestSaysSo) {
    launch();
    Router::shared().open(pages::signIn);
    settle();
    tap("忘记密码");
    fill("请输入您的帐号/手机/邮箱", "demo");
    fill("输入图片中的验证码", lastCode("图片"));
    server.drop("public/user.findpwd");
    tap("下一步");
    EXPECT_TRUE(shows("请检查网络"));
    advance(3s);

    server.restore("public/user.findpwd");
    server.hold("public/user.findpwd");
    tap("下一步");
    press(Qt::Key_Escape);
    settle();
    server.release("public/user.findpwd");
    settle();
    EXPECT_FALSE(shows("通过短信找回密码"));
    EXPECT_TRUE(shows("请填写账号/手机号")) << "the sign-in page is showing, untouched";
}

TEST_F(SignInTour, ThePasswordIsChangedAfterTheBoundPhoneIsProved) {
    launch();
    signIn();
    tap("我的");
    tap(find("头像"));
    tap("账号与安全");
    tap("修改登录密码");
    tapButton("获取验证码");
    advance(2s);
    fill("六位数字验证码", lastCode("13800000001"));
    tapButton("验证手机");
    advance(3s);
    settle();
    ASSERT_TRUE(shows("当前账号: demo"));
    std::vector<TextField*> fields = allInSight<TextField>();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_TRUE(fields[0]->isSecure() && fields[1]->isSecure())
        << "new passwords are hidden as they are typed";
    tap(fields[0]);
    type("changed-1");
    tap(fields[1]);
    type("changed-2");
    tap("提交");
    EXPECT_TRUE(shows("两次输入的密码不一致"));
    EXPECT_TRUE(server.requests("bb_set_password").empty());
    advance(3s);
    fields[1]->setText({});
    tap(fields[1]);
    type("changed-1");
    tap("提交");
    advance(3s);
    settle();
    EXPECT_EQ(world.findAccount("demo")->password, "changed-1");
    EXPECT_TRUE(shows("追风少年")) << "back at the first page of the stack";
}

TEST(AccountRulesTest, AnAddressIsMaskedAfterItsFirstCharacterEvenWhenShort) {
    const std::vector<std::pair<QString, QString>> cases{
        {"demo@example.com", "d****example.com"}, {"abcde", "a****"}, {"abc", "a**"}, {"a", "a"}, {"", ""}};
    for (const auto& [address, masked] : cases)
        EXPECT_EQ(maskedAddress(address), masked) << address.toStdString();
}

TEST(AccountRulesTest, OnlyCountriesWithACodeAreListed) {
    const std::vector<Country> countries =
        countriesFromJson(R"({"countries": ["中国大陆", "美国", "英国"], "codes": ["86", "1"]})");
    ASSERT_EQ(countries.size(), 2u);
    EXPECT_EQ(countries[1].name, "美国");
    EXPECT_EQ(countries[1].code, "1");
    EXPECT_TRUE(countriesFromJson("not a list").empty());
}

}  // namespace
}  // namespace rovane
