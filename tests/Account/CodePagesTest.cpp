#include "Account/View/BindingPhonePages.h"
#include "Account/View/RVAccountSafeController.h"
#include "Account/View/RVForgotViewController.h"
#include "App/State/RVSession.h"
#include "Support/AppTest.h"

#include <QRegularExpression>

namespace rovane {
namespace {

/// The pages that have a code sent and check it, each drawn to its own measures.
class CodePagesTest : public AppTest {
protected:
    CodePagesTest() {
        sandbox.announce = [this](const QString& line) { announced += line; };
    }

    /// A button of that title before any other view that says it: a page's title may say it too.
    static View* viewSaying(const QString& text) {
        for (Button* button : allInSight<Button>()) {
            if (button->title() == text)
                return button;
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
    EXPECT_EQ(server.requests("user/user.mobile_voice").size(), 4u) << "the code, then each tap's check";
    EXPECT_TRUE(shows("验证成功"));
    EXPECT_FALSE(shows("验证码错误")) << "once the phone is proved, the later checks say nothing";
    advance(1s);
    settle();
    EXPECT_FALSE(inSight<RVVerifyBindingViewController>());
    EXPECT_TRUE(RVSession::shared().user().istrust);
}

}  // namespace
}  // namespace rovane
