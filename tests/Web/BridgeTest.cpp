#include "App/State/RVSession.h"
#include "Ui/WebView.h"
#include "Web/Model/H5Bridge.h"
#include "Web/WebTest.h"

namespace rovane {
namespace {

/// A bare page of the engine with the client's end of the bridge, against the sandbox's platform pages.
class BridgeTest : public WebTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    QJsonValue evaluate(const QString& script) { return WebTest::evaluate(view.page(), script); }
    std::vector<Json> received() { return receivedBy(view.page()); }

    bool loaded(const QString& address) {
        // Ends with the call, and with it the way into `finished`.
        const QObject call;
        bool finished = false;
        QObject::connect(view.page(), &web::WebPage::loadFinished, &call, [&finished] { finished = true; });
        view.page()->load(QUrl(address));
        return waitUntil([&] { return finished; });
    }

    WebView view;
    std::vector<std::optional<H5Model>> models;
    H5Bridge bridge{view.page(), H5Bridge::Answer::Acknowledge,
                    [this](const std::optional<H5Model>& model) { models.push_back(model); }};
};

TEST_F(BridgeTest, EarlyMessagesWaitForThePageAndItsEventsComeBack) {
    ASSERT_NE(view.page(), nullptr);
    bridge.send(H5Tool::getH5Init());
    bridge.send(H5Tool::getBridgeToOhterToJS(QJsonObject{{"order", 2}}));
    ASSERT_TRUE(loaded(world.baseUrl + "/act/activity.html"));
    ASSERT_TRUE(waitUntil([&] { return received().size() == 2; }));

    const std::vector<Json> messages = received();
    EXPECT_EQ(messages[0]["data"]["event_id"].safeString(), "NTJ_init");
    EXPECT_EQ(messages[0]["data"]["content"]["sid"].safeString(), RVSession::shared().user().token);
    EXPECT_EQ(messages[1]["data"]["content"]["order"].safeInt(), 2);

    evaluate("page.post('JTN_login', {}); 1");
    ASSERT_TRUE(waitUntil([&] { return !models.empty(); }));
    EXPECT_EQ(models[0]->event, H5Event::Login);
    ASSERT_TRUE(waitUntil([&] { return evaluate("page.answers.length").toInt() == 1; }));
    EXPECT_EQ(evaluate("page.answers[0].msg"), "成功回调");
}

TEST_F(BridgeTest, ThePagesAnswerToAMessageIsReadLikeAMessage) {
    ASSERT_TRUE(loaded(world.baseUrl + "/act/activity.html"));
    evaluate("page.onMessage = function (message, reply) { reply(page.message('JTN_go_recharge')); }; 1");
    bridge.send(H5Tool::getH5Init());
    ASSERT_TRUE(waitUntil([&] { return !models.empty(); }));
    EXPECT_EQ(models[0]->event, H5Event::GoRecharge);
}

TEST_F(BridgeTest, APageThatFloodsTheBridgeIsHeardOnlySoMuchInASecond) {
    ASSERT_TRUE(loaded(world.baseUrl + "/act/activity.html"));
    evaluate("for (var i = 0; i < 10000; ++i) page.post('JTN_login'); 1");
    ASSERT_TRUE(waitUntil([&] { return models.size() == 200; }));
    settle();
    EXPECT_EQ(models.size(), 200u);

    // The next second hears the page again, within the same bound.
    advance(1s);
    evaluate("page.post('JTN_login'); 1");
    ASSERT_TRUE(waitUntil([&] { return models.size() > 200; }));
    settle();
    EXPECT_LE(models.size(), 400u);
}

TEST_F(BridgeTest, EnvelopesCarryTheIdentityExceptBetweenPages) {
    const auto contentOf = [](const std::optional<QJsonObject>& envelope) {
        return Json(*envelope)["data"]["content"];
    };
    const QString token = RVSession::shared().user().token;
    const QJsonObject init = H5Tool::getH5Init();
    EXPECT_EQ(init.value("platform"), "iphone");
    EXPECT_TRUE(init.value("api_version").isDouble());
    EXPECT_EQ(init.value("api_version").toDouble(), 1.5);
    EXPECT_EQ(contentOf(init)["sid"].safeString(), token);

    const auto captcha = H5Tool::getCaptchaToJS(QJsonObject{{"sid", "forged"}, {"geetest_seccode", "s"}});
    EXPECT_EQ(contentOf(captcha)["sid"].safeString(), token);
    EXPECT_EQ(contentOf(captcha)["geetest_seccode"].safeString(), "s");
    EXPECT_EQ(contentOf(H5Tool::getBridgeToOhterToJS(QJsonObject{{"tab", 2}})).safeDict(),
              (QJsonObject{{"tab", 2}}));
    EXPECT_FALSE(H5Tool::getBarrageToJS(std::nullopt));
    EXPECT_FALSE(H5Tool::webDataByContent(QJsonObject(), " "));

    RVSession::shared().resetUserData();
    const Json signedOut = contentOf(H5Tool::getActivityInit(std::nullopt, QJsonObject{{"roomid", "100"}}));
    EXPECT_TRUE(signedOut["sid"].value().isString());
    EXPECT_EQ(signedOut["sid"].safeString(), "");
    EXPECT_EQ(signedOut["bind_mobile"].safeString(), "");
    EXPECT_TRUE(signedOut["activity"].isNull());
    EXPECT_EQ(signedOut["room"]["roomid"].safeString(), "100");
}

TEST_F(BridgeTest, TheSamePageFromAnotherPortGetsNeitherTokenNorBridge) {
    sandbox::Sandbox foreign;
    ASSERT_TRUE(foreign.start());
    bridge.send(H5Tool::getH5Init());
    ASSERT_TRUE(loaded(foreign.world.baseUrl + "/act/activity.html"));

    EXPECT_EQ(evaluate("typeof window.rovaneBridge"), "undefined");
    EXPECT_EQ(evaluate("typeof qt"), "undefined");
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(models.empty());
}

}  // namespace
}  // namespace rovane
