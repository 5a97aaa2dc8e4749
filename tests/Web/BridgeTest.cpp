#include "App/State/RVSession.h"
#include "Support/AppTest.h"
#include "Ui/WebView.h"
#include "Web/Model/H5Bridge.h"

namespace rovane {
namespace {

/// A bare page of the engine with the client's end of the bridge, against the sandbox's platform pages.
class BridgeTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    /// What the page's script gives back, once the engine has run it.
    QJsonValue evaluate(const QString& script) {
        std::optional<QJsonValue> result;
        view.page()->runScript(script, [&result](const QJsonValue& value) { result = value; });
        EXPECT_TRUE(waitUntil([&] { return result.has_value(); })) << script.toStdString();
        return result.value_or(QJsonValue());
    }

    /// What the page has received from the client, as objects.
    QJsonArray received() {
        return Json::parse(evaluate("JSON.stringify(page.received)").toString().toUtf8()).value().toArray();
    }

    bool loaded(const QString& address) {
        bool finished = false;
        QObject::connect(view.page(), &web::WebPage::loadFinished, [&finished] { finished = true; });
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

    const QJsonArray messages = received();
    EXPECT_EQ(messages[0]["data"]["event_id"], "NTJ_init");
    EXPECT_EQ(messages[0]["data"]["content"]["sid"], RVSession::shared().user().token);
    EXPECT_EQ(messages[1]["data"]["content"]["order"], 2);

    evaluate("page.post('JTN_login', {}); 1");
    ASSERT_TRUE(waitUntil([&] { return !models.empty(); }));
    EXPECT_EQ(models[0]->event, H5Event::Login);
    ASSERT_TRUE(waitUntil([&] { return evaluate("page.answers.length").toInt() == 1; }));
    EXPECT_EQ(evaluate("page.answers[0].msg"), "成功回调");
}

TEST_F(BridgeTest, TheSamePageFromAnotherPortGetsNeitherTokenNorBridge) {
    sandbox::Sandbox foreign;
    ASSERT_TRUE(foreign.start());
    bridge.send(H5Tool::getH5Init());
    ASSERT_TRUE(loaded(foreign.world.baseUrl + "/act/activity.html"));

    EXPECT_EQ(evaluate("typeof window.rovaneBridge"), "undefined");
    EXPECT_EQ(evaluate("typeof qt"), "undefined");
    EXPECT_TRUE(received().isEmpty());
    EXPECT_TRUE(models.empty());
}

}  // namespace
}  // namespace rovane
