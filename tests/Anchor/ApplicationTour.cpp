#include "Account/Model/AccountProfile.h"
#include "Anchor/View/LivenessDetectionViewController.h"
#include "Anchor/View/MPIDCardController.h"
#include "Anchor/View/MPLiveConfigController.h"
#include "Anchor/View/MPRegisterController.h"
#include "App/State/RVSession.h"
#include "Platform/ImagePicker.h"
#include "Support/AppTest.h"
#include "Ui/ImageView.h"
#include "sandbox/routes/Routes.h"

#include <QRegularExpression>

namespace rovane {
namespace {

using namespace std::chrono_literals;

/// Hands over a photo of the card, a new colour each time, as a person would pick it from the library.
class CardPhotos : public ImagePicker {
public:
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage photo(640, 400, QImage::Format_RGB32);
        photo.fill(QColor::fromHsv(60 * picks++ % 360, 90, 230));
        picked(photo);
    }

    int picks = 0;
};

class ApplicationTour : public AppTest {
protected:
    /// Waits, while the prompts speak, until the condition holds; the sheets slide in meanwhile.
    bool waitWhileSpeaking(const std::function<bool()>& condition) {
        return waitUntil([this, &condition] {
            settle();
            return condition();
        });
    }

    /// Waits for the kit's sheet that asks for an action, and reports it done.
    void performAction(const QString& screen = {}) {
        const auto asked = [this] {
            return std::ranges::any_of(textsInSight(),
                                       [](const QString& text) { return text.startsWith("做了「"); });
        };
        ASSERT_TRUE(waitWhileSpeaking(asked)) << textsInSight().join(" | ").toStdString();
        if (!screen.isEmpty())
            capture(screen);
        const QStringList texts = textsInSight();
        tap(*std::ranges::find_if(texts, [](const QString& text) { return text.startsWith("做了「"); }));
    }

    void pickPhoto(const QString& button) {
        tap(button);
        tap("从手机相册上传");
        advance(1s);
    }

    sandbox::Account& demo() { return *world.findAccount("demo"); }
};

TEST_F(ApplicationTour, AnApplicantWithoutAPhoneBindsOneAndGoesOnToTheForm) {
    QStringList announced;
    sandbox.announce = [&announced](const QString& line) { announced += line; };
    launch();
    signIn();
    demo().mobile.clear();
    AccountProfile::setBindMobile({});
    tap("我的");
    tap("我要直播");
    tap("申请主播");
    ASSERT_TRUE(shows("绑定手机号"));
    EXPECT_FALSE(shows("需要绑定手机才能领取奖励")) << "the application promises no reward";
    tap("中国大陆");
    tap("中国香港 (+852)");
    settle();
    ASSERT_TRUE(shows("中国香港")) << "the area button names the area picked";
    fill("请输入您的手机号", "13900000061");
    capture("apply-bind-phone-ready");
    tap("获取验证码");
    settle();
    ASSERT_EQ(server.requests("user/user.bind_mobile").size(), 1u);
    EXPECT_EQ(server.requests("user/user.bind_mobile").back().value("countryCode"), "852");
    ASSERT_FALSE(announced.isEmpty());
    fill("验证码是六位数字", QRegularExpression("(\\d+)$").match(announced.back()).captured(1));
    capture("apply-bind-phone");
    // A quick double tap: the second comes while "绑定成功" shows, and binds nothing more.
    const QPoint next = centerOf(find("下一步"));
    for (int taps = 0; taps < 2; ++taps) {
        pressAt(next);
        lift();
        drain();
    }
    EXPECT_TRUE(shows("绑定成功"));
    settle();
    ASSERT_EQ(server.requests("user/user.bind_mobile").size(), 2u);
    EXPECT_EQ(server.requests("user/user.bind_mobile").back().value("countryCode"), "+852")
        << "the binding names the area with its plus";
    EXPECT_EQ(RVSession::shared().user().bindMobile, "13900000061");
    advance(1s);
    settle();
    ASSERT_TRUE(inSight<MPRegisterController>()) << "the form follows the binding";
    // It lies on the binding page's stack: going back shows the binding page again.
    tap("返回");
    settle();
    EXPECT_TRUE(shows("绑定手机号"));
    EXPECT_FALSE(inSight<MPRegisterController>());
}

TEST_F(ApplicationTour, AnApplicantGoesFromTheFormToTheReviewAndThenLive) {
    device.provide<ImagePicker, CardPhotos>();
    launch();
    signIn();
    tap("我的");
    tap("我要直播");
    tap("申请主播");
    ASSERT_TRUE(shows("完善资料"));
    fill("请输入您的真实姓名", "示例人");
    fill("便于客服联系及问题反馈", "12345678");
    fill("请输入您的身份证号", "11010519491231002X");
    capture("apply-form");

    tap("游戏分类");
    ASSERT_TRUE(shows("游戏分类"));
    capture("apply-games");
    fill("搜索", "lushi");
    ASSERT_TRUE(shows("炉石传说"));
    EXPECT_FALSE(shows("刀锋竞技"));
    capture("apply-games-search");
    tap("炉石传说");
    ASSERT_TRUE(shows("完善资料"));
    EXPECT_TRUE(shows("炉石传说"));

    tap("下一步");
    ASSERT_TRUE(inSight<LivenessDetectionViewController>());
    tap("面部已在框内");
    for (int action = 0; action < 3; ++action) {
        performAction(action == 1 ? "apply-liveness" : QString());
        EXPECT_LE(std::ranges::count_if(
                      allInSight<SpriteView>(),
                      [](const SpriteView* view) { return view->accessibleName() == "动作示意"; }),
                  1)
            << "each action's animation takes the place of the one before";
    }
    ASSERT_TRUE(waitWhileSpeaking([] { return bool(shows("活体检测成功")); }));
    advance(2s);
    settle();
    ASSERT_TRUE(shows("实名认证"));

    pickPhoto("身份证正面");
    pickPhoto("身份证反面");
    pickPhoto("手持身份证");
    capture("apply-idcard");
    tap("下一步");
    ASSERT_TRUE(shows("验证结果"));
    capture("apply-verifying");
    advance(11s);
    ASSERT_TRUE(shows("很抱歉！验证失败，请重新验证"));
    tap("确定");
    capture("apply-verify-failed");

    tap("人工审核");
    ASSERT_TRUE(shows("等待审核"));
    EXPECT_TRUE(shows(QString("%1/%2").arg(server.baseUrl()).arg(demo().roomId)));
    capture("apply-pending");
    tap("完成");
    ASSERT_TRUE(shows("我要直播"));

    sandbox::decideReview(sandbox, demo().uid, true);
    tap("我要直播");
    EXPECT_TRUE(inSight<MPLiveConfigController>());
}

}  // namespace
}  // namespace rovane
