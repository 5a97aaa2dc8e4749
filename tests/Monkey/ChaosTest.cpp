#include "Support/ChatTest.h"
#include "sandbox/Chaos.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace rovane {
namespace {

constexpr int kRequests = 200;
constexpr int kChatLines = 400;
constexpr Duration kLongestDelay = 8s;

/// The sandbox's chaos, seen from a plain HTTP client.
class ChaosTest : public AppTest {
protected:
    /// What became of each of many requests for one address.
    QStringList fatesFrom(quint32 seed) {
        sandbox::Chaos& chaos = sandbox.part<sandbox::Chaos>();
        chaos.start(seed);
        QStringList fates;
        for (int request = 0; request < kRequests; ++request)
            fates += fetch();
        chaos.stop();
        return fates;
    }

    QString fetch() {
        std::unique_ptr<QNetworkReply> reply(network_.get(QNetworkRequest(QUrl(server.baseUrl() + kPath))));
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished() || server.repliesHeld() > 0; }));
        const bool delayed = server.repliesHeld() > 0;
        clock.advance(kLongestDelay);
        EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
        const QByteArray body = reply->readAll();
        QString fate = reply->error() == QNetworkReply::RemoteHostClosedError ||
                               reply->error() == QNetworkReply::UnknownNetworkError
                           ? "broken"
                       : reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200 ? "failed"
                       : body == plainBody()                                                       ? "plain"
                       : body.contains("服务器繁忙")                                               ? "refused"
                                                     : "mistyped";
        return delayed ? fate + ", late" : fate;
    }

    QByteArray plainBody() {
        if (plainBody_.isEmpty()) {
            std::unique_ptr<QNetworkReply> reply(
                network_.get(QNetworkRequest(QUrl(server.baseUrl() + kPath))));
            EXPECT_TRUE(waitUntil([&] { return reply->isFinished(); }));
            plainBody_ = reply->readAll();
        }
        return plainBody_;
    }

    static constexpr auto kPath = "/static/v2.1/cdn/ips.json";
    QNetworkAccessManager network_;
    QByteArray plainBody_;
};

TEST_F(ChaosTest, ASeedDecidesTheFateOfEachRequestAndEveryKindOfTroubleComes) {
    const QByteArray plain = plainBody();
    const QStringList fates = fatesFrom(7);
    EXPECT_EQ(fatesFrom(7), fates) << "the same seed, the same fates";
    EXPECT_NE(fatesFrom(8), fates);
    for (const char* kind : {"broken", "failed", "refused", "mistyped", "late"})
        EXPECT_FALSE(fates.filter(kind).isEmpty()) << kind;
    EXPECT_GT(fates.count("plain"), kRequests / 2) << "most replies come as they are";

    plainBody_.clear();
    EXPECT_EQ(plainBody(), plain) << "stopped, the sandbox answers plainly again";
}

/// Every command that the client read from the chat.
class CommandRecorder : public QObject {
public:
    explicit CommandRecorder(BarrageTool& chat) {
        chat.onEvery(this, [this](const QJsonObject& command) { heard.push_back(command); });
    }

    std::vector<QJsonObject> heard;
};

/// The chaos of the chat server, seen from the client of a room.
class ChatChaosTest : public ChatTest {
protected:
    ChatChaosTest() {
        launch();
        enter(BarrageTool::shared(), roomInfo(sandbox::kGameRoom));
    }

    /// What the client made of each of many chat lines: "plain", "garbled" or "lost".
    QStringList fatesFrom(quint32 seed) {
        sandbox::Chaos& chaos = sandbox.part<sandbox::Chaos>();
        chaos.start(seed);
        QStringList fates;
        for (int number = 0; number < kChatLines; ++number)
            fates += deliver(number);
        chaos.stop();
        return fates;
    }

    /// One line, in a frame of its own.
    QString deliver(int number) {
        const QJsonObject command{{"cmdid", "chatmessage"},
                                  {"content", QString::number(number)},
                                  {"fromuid", "800001"},
                                  {"fromname", "观众"},
                                  {"level", 3},
                                  {"toid", 0}};
        room_.heard.clear();
        chat.push(sandbox::kGameRoom, command);
        drain();
        return room_.heard.empty()                                ? "lost"
               : room_.heard == std::vector<QJsonObject>{command} ? "plain"
                                                                  : "garbled";
    }

    CommandRecorder room_{BarrageTool::shared()};
};

TEST_F(ChatChaosTest, ASeedDecidesTheFateOfEachChatCommandAndTheStreamKeepsItsPlace) {
    const QStringList fates = fatesFrom(7);
    EXPECT_EQ(fatesFrom(7), fates) << "the same seed, the same fates";
    EXPECT_NE(fatesFrom(8), fates);
    for (const char* kind : {"garbled", "lost"})
        EXPECT_TRUE(fates.contains(kind)) << kind;
    EXPECT_GT(fates.count("plain"), kChatLines * 9 / 10) << "most commands come as they are";

    EXPECT_EQ(deliver(kChatLines), "plain") << "stopped, the chat server sends plainly again";
    EXPECT_EQ(BarrageTool::shared().connectState(), BarrageState::SignedIn);
}

}  // namespace
}  // namespace rovane
