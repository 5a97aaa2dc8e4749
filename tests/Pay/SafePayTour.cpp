#include "Account/Model/AccountProfile.h"
#include "App/State/RVSession.h"
#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Pay/View/RVSafePayController.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "sandbox/DemoData.h"

#include <QClipboard>
#include <QGuiApplication>

namespace rovane {
namespace {

using sandbox::kGameRoom;

constexpr int kCastle = 10;
constexpr int kGirlfriend = 5;

/// A room's side of the safety checks, as the rooms will wire them: the chat's demand opens the SMS check,
/// and a consumption code goes to the clipboard.
class SafePayTour : public ChatTest {
protected:
    SafePayTour() {
        sandbox.announce = [this](const QString& line) { announced = line.trimmed(); };
        launch();
        signIn();
        open<StagePage>()->put<View>({})->setGradient(QColor(40, 44, 60), QColor(16, 18, 28));
        BarrageTool& client = BarrageTool::shared();
        client.on("checkipsafe", &listener, [](const QJsonObject&) {
            RVSafePayTool::didRecivedSafeNoti(QString::number(kGameRoom), true);
        });
        client.on("Gold.UpCheck", &listener,
                  [](const QJsonObject& command) { RVSafePayTool::didRecivedGoldUpCheck(command, true); });
        enter(client, roomInfo(kGameRoom));
    }

    void sendGift(int id, int count) {
        ASSERT_TRUE(GiftCommands::sendGift(BarrageTool::shared(), id, count));
        settle();
    }
    /// The last word of what the sandbox said it texted.
    QString announcedCode() const { return announced.section(' ', -1).section(':', -1); }
    sandbox::Account& demo() { return *sandbox.world.findAccount("demo"); }

    QString announced;
};

TEST_F(SafePayTour, ALargeGiftInGoldWaitsForTheSmsCheck) {
    const qint64 gold = demo().gold;
    sendGift(kGirlfriend, 2);
    auto* check = inSight<RVSafePayController>();
    ASSERT_TRUE(check) << "13200 gold is held back";
    EXPECT_EQ(demo().gold, gold);
    EXPECT_TRUE(shows("手机号： 13800000001"));
    capture("safe-pay");

    tap("获取验证码");
    tap(check->verifyBtn());
    settle();
    EXPECT_EQ(server.requests("user/user.check_bind_mobile").size(), 1u)
        << "the button waits for its request";
    EXPECT_FALSE(check->verifyBtn()->isEnabled());
    EXPECT_EQ(check->verifyBtn()->title(), "60s重新发送");
    advance(1s);
    EXPECT_EQ(check->verifyBtn()->title(), "59s重新发送");
    advance(59s);
    EXPECT_EQ(check->verifyBtn()->title(), "0s重新发送");
    EXPECT_FALSE(check->verifyBtn()->isEnabled());
    advance(1s);
    EXPECT_TRUE(check->verifyBtn()->isEnabled());
    EXPECT_EQ(check->verifyBtn()->title(), "获取验证码");

    tap("提交");
    EXPECT_TRUE(shows("请输入验证码"));
    fill("六位数字", "000000");
    tap("提交");
    settle();
    EXPECT_TRUE(shows("验证码错误"));
    fill("六位数字", announcedCode());
    tap("提交");
    settle();
    EXPECT_TRUE(shows("验证成功"));
    advance(1s);
    settle();
    EXPECT_FALSE(inSight<RVSafePayController>());
    sendGift(kGirlfriend, 2);
    EXPECT_EQ(demo().gold, gold - 13200) << "verified, the gift goes";
}

TEST_F(SafePayTour, ACodeIsSubmittedOnceUntilItsAnswerComes) {
    sendGift(kGirlfriend, 2);
    ASSERT_TRUE(inSight<RVSafePayController>());
    tap("获取验证码");
    settle();
    const auto checks = [this] { return server.requests("user/user.safe_check").size(); };
    size_t sent = 0;
    for (const auto& [answer, shown] :
         {std::pair{std::optional<sandbox::Response>{}, "验证码错误"},
          std::pair{std::optional{sandbox::Response{.broken = true}}, "请检查网络"}}) {
        fill("六位数字", "000000");
        server.hold("user/user.safe_check");
        if (answer)
            server.override("user/user.safe_check", *answer);
        tap("提交");
        tap("提交");
        EXPECT_EQ(checks(), ++sent) << shown;
        server.release("user/user.safe_check");
        settle();
        EXPECT_TRUE(shows(shown));
        advance(2s);
    }
    fill("六位数字", announcedCode());
    tap("提交");
    EXPECT_EQ(checks(), ++sent) << "a refused or lost check may be sent again";
    settle();
    EXPECT_TRUE(shows("验证成功"));
    tap("提交");
    EXPECT_EQ(checks(), sent) << "a passed check closes";
    advance(1s);
    settle();
    EXPECT_FALSE(inSight<RVSafePayController>());
}

TEST_F(SafePayTour, ALargeGiftInCoinsCopiesTheConsumptionCode) {
    sendGift(kCastle, 10);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), announcedCode());
    EXPECT_TRUE(shows("消费验证短信已发送到您的绑定手机:13800000001，验证码：" + announcedCode() +
                      "  已复制到剪切板，请根据短信提示进行操作！"));
    capture("safe-pay-code");
    tap("确定");
    EXPECT_FALSE(shows("消费验证短信"));
}

TEST_F(SafePayTour, WithoutABoundPhoneTheViewerIsSentToBindOne) {
    AccountProfile::setBindMobile("  ");
    sendGift(kGirlfriend, 2);
    EXPECT_FALSE(inSight<RVSafePayController>());
    ASSERT_TRUE(shows("账户存在风险，请先绑定手机！"));
    tap("前往绑定");
    advance(500ms);
    settle();
    EXPECT_TRUE(shows("需要绑定手机才能领取奖励")) << "the binding page";
    tap("返回");
    settle();
    RVSafePayTool::didRecivedGoldUpCheck(QJsonObject{{"code", 1234}}, false);
    settle();
    EXPECT_TRUE(shows("账户存在风险，请先绑定手机！"));
    EXPECT_FALSE(find("前往绑定"));
}

}  // namespace
}  // namespace rovane
