#include "Account/View/BindingPhonePages.h"
#include "Account/View/RVAccountSafeController.h"
#include "Account/View/RVForgotViewController.h"
#include "Account/View/RVNicknameController.h"
#include "App/State/RVSession.h"
#include "Support/AppTest.h"
#include "Ui/TextField.h"

#include <QRegularExpression>

namespace rovane {
namespace {

/// The pages that have a code sent and check it, each drawn to its own measures.
class CodePagesTest : public AppTest {
protected:
    CodePagesTest() {
        sandbox.announce = [this](const QString& line) { announced += line; };
    }

    /// The topmost button of that title before any other view that says it: a page's title may say it too,
    /// and a page beneath may have a button of that title.
    static View* viewSaying(const QString& text) {
        const std::vector<Button*> buttons = allInSight<Button>();
        for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
            if ((*button)->title() == text && (*button)->isVisible())
                return *button;
        }
        return find(text);
    }

    /// In points from the top left of the screen.
    static QRect frameOf(const QWidget* view) { return {view->mapTo(&screen(), QPoint()), view->size()}; }

    static bool isNear(const QColor& one, const QColor& other) {
        return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                   std::abs(one.blue() - other.blue()) <
               30;
    }

    /// The last code that the sandbox sent in a line that mentions `target`.
    QString lastCode(const QString& target = {}) const {
        for (auto line = announced.rbegin(); line != announced.rend(); ++line) {
            if (line->contains(target))
                return QRegularExpression("(\\d+)$").match(*line).captured(1);
        }
        return {};
    }

    /// The demo account's password recovery, from a page opened over the one in sight, up to the page that
    /// has a code sent by SMS.
    void openRecoveryBySms() {
        open<RVForgotViewController>();
        fill("请输入您的帐号/手机/邮箱", "demo");
        fill("输入图片中的验证码", lastCode("图片"));
        tap("下一步");
        settle();
        tap("通过短信找回密码");
    }

    /// The same, up to the code that was sent typed in.
    void typeRecoveryCode() {
        openRecoveryBySms();
        tap("获取验证码");
        advance(2s);
        fill("请输入验证码", lastCode("短信"));
    }

    QStringList announced;
};

struct Placed {
    QString text;
    QRect frame;
};

struct Probe {
    QPoint point;
    QColor color;
    const char* what;
};

struct Drawing {
    std::string page;
    std::function<void()> open;
    std::vector<Placed> views;
    std::vector<Probe> probes;
    /// The screens that no tour saves.
    QString screen = {};
};

constexpr QColor kFaint{0xF7, 0xF7, 0xF9};
constexpr QColor kLine{0xED, 0xED, 0xED};
constexpr QColor kWhite{0xFF, 0xFF, 0xFF};

// The navigation bar ends 64 points below the top of the screen, where each page's own measures start.
TEST_F(CodePagesTest, EachCodePageIsLaidOutToItsMeasures) {
    const std::vector<Drawing> drawings{
        {"bound phone's voice check",
         [this] { open<RVVerifyBindingViewController>(); },
         {{"手机号： 13800000001", {8, 109, 257, 35}},
          {"获取验证码", {265, 109, 100, 35}},
          {"中国大陆", {120, 154, 245, 35}},
          {"验证码是六位数字", {120, 199, 245, 35}},
          {"请留意来自400-000-0000或类似的电话,将为您播报语音验证码", {10, 242, 355, 35}},
          {"提交", {10, 292, 355, 40}}},
         {{{270, 126}, {0x41, 0xC1, 0xFA}, "the code button's blue"}}},
        {"password recovery",
         [this] { open<RVVerifyViewController>("key", RVVerifyViewController::Mobile, "13800000001"); },
         {{"手机 ：", {12, 84, 60, 35}},
          {"13800000001", {77, 84, 298, 35}},
          {"获取验证码", {265, 148, 90, 30}},
          {"下一步", {20, 211, 335, 45}}},
         {{{100, 190}, kFaint, "the line, 2 above the code field's foot"}}},
        {"check before a rebind",
         [this] { open<RVChangeCheckController>(); },
         {{"demo@example.com", {15, 169, 345, 40}},
          {"获取验证码", {270, 229, 90, 30}},
          {"验 证", {15, 324, 345, 44}}},
         {{{200, 164}, kLine, "the phone's line, 5 below its field"}}},
        {"rebind",
         [this] { open<RVChangeBindController>(); },
         {{"+86", {20, 84, 75, 43}},
          {"获取验证码", {265, 144, 90, 40}},
          {"换一张", {265, 203, 90, 40}},
          {"绑定", {20, 281, 335, 44}}},
         {{{200, 127}, kFaint, "the phone's line at rest"}}},
        {"e-mail binding",
         [this] { open<RVBindEmailController>(); },
         {{"获取验证码", {265, 184, 90, 40}}, {"绑定", {20, 252, 335, 44}}},
         {{{200, 167}, kFaint, "the address's line at rest"}},
         "account-bind-email"},
        {"phone check",
         [this] { open<RVVerifyController>(); },
         {{"绑定手机", {20, 119, 335, 43}},
          {"获取验证码", {265, 185, 90, 30}},
          {"验证手机", {20, 262, 335, 44}}},
         {{{200, 162}, kWhite, "no line under the bound phone"}},
         "account-check-phone"},
        {"e-mail check",
         [this] { open<RVVerifyEmailController>(); },
         {{"获取验证码", {265, 185, 90, 30}}, {"验证邮箱", {20, 262, 335, 44}}},
         {{{200, 162}, kWhite, "no line under the bound address"}},
         "account-check-email"},
    };
    launch();
    signIn();
    for (const Drawing& drawing : drawings) {
        SCOPED_TRACE(drawing.page);
        drawing.open();
        for (const Placed& placed : drawing.views) {
            const View* view = viewSaying(placed.text);
            if (!view) {
                ADD_FAILURE() << placed.text.toStdString()
                              << " is not in sight: " << textsInSight().join(" | ").toStdString();
                continue;
            }
            const QRect frame = frameOf(view);
            const QMargins apart(frame.left() - placed.frame.left(), frame.top() - placed.frame.top(),
                                 frame.right() - placed.frame.right(),
                                 frame.bottom() - placed.frame.bottom());
            EXPECT_TRUE(std::max({std::abs(apart.left()), std::abs(apart.top()), std::abs(apart.right()),
                                  std::abs(apart.bottom())}) <= 1)
                << placed.text.toStdString() << " lies at " << frame.x() << "," << frame.y() << " "
                << frame.width() << "x" << frame.height();
        }
        for (const Probe& probe : drawing.probes)
            EXPECT_TRUE(isNear(colorAt(probe.point), probe.color))
                << probe.what << ": " << colorAt(probe.point).name().toStdString();
        if (!drawing.screen.isEmpty())
            capture(drawing.screen);
        press(Qt::Key_Escape);
        settle();
    }
}

TEST_F(CodePagesTest, TheVoiceCallsNumberStandsOutInTheAccentOfItsHint) {
    launch();
    signIn();
    open<RVVerifyBindingViewController>();
    View* hint = find("请留意来自400-000-0000或类似的电话,将为您播报语音验证码");
    ASSERT_TRUE(hint);
    const QImage picture = hint->grab().toImage();
    const auto inks = [&picture](const QColor& color) {
        int count = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                count += isNear(picture.pixelColor(x, y), color) ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(inks(Colors::accent), 10) << "the number";
    EXPECT_GT(inks(Colors::text), 10) << "the words around it, in the label's own colour";
}

TEST_F(CodePagesTest, QuickTapsOnTheVoiceCodeCheckEndInItsSuccess) {
    world.findAccount("demo")->trusted = false;
    launch();
    signIn();
    open<RVVerifyBindingViewController>();
    tap("获取验证码");
    settle();
    ASSERT_FALSE(announced.isEmpty());
    fill("验证码是六位数字", QRegularExpression("(\\d+)$").match(announced.back()).captured(1));
    for (int turn = 0; turn < 3; ++turn)
        tap("提交");
    settle();
    EXPECT_EQ(server.requests("user/user.mobile_voice").size(), 2u)
        << "the code, then one check: once the phone is proved the page only waits to close";
    EXPECT_TRUE(shows("验证成功"));
    EXPECT_FALSE(shows("验证码错误"));
    advance(1s);
    settle();
    EXPECT_FALSE(inSight<RVVerifyBindingViewController>());
    EXPECT_TRUE(RVSession::shared().user().istrust);
}

/// A page with a button that has a code sent, readied up to that button.
struct CodeSending {
    std::string page;
    std::function<void()> open;
    /// Where the code is asked for.
    QString path;
};

// The button waits for the answer: a second tap meanwhile sends no second code, and a refusal or a lost
// network leaves the button to be tapped again.
TEST_F(CodePagesTest, ACodeButtonAsksForOneCodeUntilItsAnswerComes) {
    const std::vector<CodeSending> pages{
        {"bound phone's voice check", [this] { open<RVVerifyBindingViewController>(); },
         "user/user.mobile_voice"},
        {"phone binding",
         [this] {
             open<RVBindingPhoneViewController>();
             fill("请输入您的手机号", "13900000009");
         },
         "user/user.bind_mobile"},
        {"password recovery", [this] { openRecoveryBySms(); }, "public/user.verify_code"},
    };
    launch();
    signIn();
    for (const CodeSending& page : pages) {
        SCOPED_TRACE(page.page);
        page.open();
        auto* button = dynamic_cast<CodeButton*>(viewSaying("获取验证码"));
        ASSERT_TRUE(button);
        server.forgetRequests();
        server.hold(page.path);
        tap(button);
        drain();
        tap(button);
        server.release(page.path);
        settle();
        EXPECT_EQ(server.requests(page.path).size(), 1u);
        EXPECT_TRUE(button->isCounting());
        press(Qt::Key_Escape);
        settle();

        for (const auto& [end, answer] : {std::pair{"refused", sandbox::refused("发送过于频繁")},
                                          std::pair{"lost", sandbox::Response{.broken = true}}}) {
            SCOPED_TRACE(end);
            page.open();
            button = dynamic_cast<CodeButton*>(viewSaying("获取验证码"));
            ASSERT_TRUE(button);
            server.override(page.path, answer);
            tap(button);
            settle();
            server.restore(page.path);
            server.forgetRequests();
            tap(button);
            settle();
            EXPECT_EQ(server.requests(page.path).size(), 1u) << "tapped again once the first had failed";
            EXPECT_TRUE(button->isCounting());
            press(Qt::Key_Escape);
            settle();
        }
    }
}

/// A step of an account page that one tap sends, with what readies it and how it is known to have gone on.
struct QuickStep {
    std::string name;
    std::function<void()> prepare;
    /// Empty for the return key of the field being typed in.
    QString button;
    /// Where the step's request goes. Requests are counted from the moment the page is ready, after any code
    /// it had sent.
    QString path;
    QString refusal;
    std::function<bool()> wentOn;
};

// A second tap comes while the step's request runs, or once its success shows and the page waits to go
// on. Either way the step is sent once, and no refusal of a second one lands over what follows.
TEST_F(CodePagesTest, AQuickSecondTapOnAStepDoesNothing) {
    const std::vector<QuickStep> steps{
        {"bound phone's voice check",
         [this] {
             world.findAccount("demo")->trusted = false;
             open<RVVerifyBindingViewController>();
             tap("获取验证码");
             advance(2s);
             fill("验证码是六位数字", lastCode("语音"));
         },
         "提交", "user/user.mobile_voice", "验证码错误",
         [] { return !inSight<RVVerifyBindingViewController>(); }},
        {"password recovery's code", [this] { typeRecoveryCode(); }, "下一步", "public/user.verify_code",
         "验证码错误", [] { return inSight<RVNewPasswordViewController>() != nullptr; }},
        {"password recovery's new password",
         [this] {
             typeRecoveryCode();
             tap("下一步");
             settle();
             for (TextField* field : allInSight<TextField>()) {
                 tap(field);
                 type("brand-new-1");
             }
         },
         "完成", "public/user.resetpwd", "找回密码已失效，请重新开始",
         [] { return shows("密码设置成功，请重新登录"); }},
        {"e-mail binding",
         [this] {
             world.findAccount("demo")->email.clear();
             open<RVBindEmailController>();
             fill("请输入要绑定的邮箱", "new@example.com");
             tap("获取验证码");
             advance(2s);
             fill("请输入验证码", lastCode("new@example.com"));
         },
         "绑定", "user/user.bind_email", "验证码错误", [] { return !inSight<RVBindEmailController>(); }},
        {"check before a rebind",
         [this] {
             open<RVChangeCheckController>();
             advance(1s);
             fill("请输入已绑定的手机号", "13800000001");
             tap("获取验证码");
             advance(2s);
             fill("六位数字验证码", lastCode("13800000001"));
         },
         "", "user/user.check_bind_mobile", "验证码错误",
         [] { return inSight<RVChangeBindController>() != nullptr; }},
        {"nickname, whose each change spends a chance",
         [this] {
             open<RVNicknameController>();
             fill("请输入昵称", "新的名字");
         },
         "保存", "user/user.edit", "昵称不符合要求", [] { return !inSight<RVNicknameController>(); }},
    };
    launch();
    signIn();
    for (const QuickStep& step : steps) {
        for (const bool replied : {false, true}) {
            SCOPED_TRACE(step.name + (replied ? ", once it has succeeded" : ", while it runs"));
            step.prepare();
            const View* button = step.button.isEmpty() ? nullptr : viewSaying(step.button);
            const auto send = [&] {
                if (button)
                    return tapAt(centerOf(button));
                press(Qt::Key_Return);
            };
            server.forgetRequests();
            if (!replied)
                server.hold(step.path);
            send();
            drain();
            send();
            server.release(step.path);
            settle();
            EXPECT_EQ(server.requests(step.path).size(), 1u);
            EXPECT_FALSE(shows(step.refusal));
            advance(3s);
            settle();
            EXPECT_TRUE(step.wentOn());
            EXPECT_FALSE(shows(step.refusal));
        }
    }
}

}  // namespace
}  // namespace rovane
