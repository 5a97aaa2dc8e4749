#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Message/Model/RVPushManager.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

class PushManagerTest : public AppTest {
protected:
    /// The client ids uploaded, each with the account that it was uploaded for.
    QStringList uploads() const {
        QStringList sent;
        for (const sandbox::Request& request : server.requests("user/push.switch"))
            sent += request.value("clientId") + '@' + tokens_.value(request.value("sid"));
        return sent;
    }

    void signInAs(const QString& account) {
        signIn(account);
        tokens_[RVSession::shared().user().token] = account;
    }

    void signOut() {
        RVSession::shared().resetUserData();
        drain();
    }

private:
    QHash<QString, QString> tokens_;
};

TEST_F(PushManagerTest, EachUserIsRegisteredOnceAndAFailureIsTriedAgain) {
    launch();
    server.override("user/push.switch", sandbox::refused("稍后再试"));
    signInAs("demo");
    server.restore("user/push.switch");
    signOut();
    signInAs("demo");
    signOut();
    signInAs("demo");
    signOut();
    signInAs("admin");
    EXPECT_EQ(uploads(), (QStringList{"push-client-1@demo", "push-client-1@demo", "push-client-1@admin"}));
}

TEST_F(PushManagerTest, TheUploadWaitsForTheClientId) {
    pushClientId.reset();
    launch();
    signInAs("demo");
    EXPECT_TRUE(uploads().isEmpty());
    EXPECT_EQ(RVPushManager::shared().clientId(), "");

    reportPushClientId("late-id");
    EXPECT_EQ(uploads(), QStringList{"late-id@demo"});
    EXPECT_EQ(RVPushManager::shared().clientId(), "late-id");

    signOut();
    reportPushClientId("later-id");
    EXPECT_EQ(uploads(), QStringList{"late-id@demo"}) << "nobody is signed in";
}

TEST_F(PushManagerTest, APayloadOpensOnlyARoom) {
    launch();
    std::vector<std::pair<QString, bool>> entered;
    QObject::connect(&Notifications::shared(), &Notifications::enterRoom, &RVPushManager::shared(),
                     [&](const QString& roomId, bool verscr) { entered.emplace_back(roomId, verscr); });
    for (const QJsonValue& payload :
         {QJsonValue(R"({"roomId":"120","all":true})"), QJsonValue(R"({"roomId":141,"verscr":1})"),
          QJsonValue("not json"), QJsonValue(R"(["roomId","120"])"), QJsonValue(), QJsonValue(12),
          QJsonValue(R"({"verscr":"true"})")})
        RVPushManager::recieveAPNSMsg(QJsonObject{{"payload", payload}});
    RVPushManager::recieveAPNSMsg(QJsonObject{});

    using Entry = std::pair<QString, bool>;
    EXPECT_EQ(entered, (std::vector<Entry>{{"120", false}, {"141", true}, {"", true}}));
}

}  // namespace
}  // namespace rovane
