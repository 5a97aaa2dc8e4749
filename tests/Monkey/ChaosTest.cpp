#include "Support/AppTest.h"
#include "sandbox/Chaos.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace rovane {
namespace {

constexpr int kRequests = 200;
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

}  // namespace
}  // namespace rovane
