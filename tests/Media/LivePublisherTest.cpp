#include "Media/LivePublisher.h"
#include "Media/MediaPlayer.h"
#include "Platform/Scope.h"
#include "RtmpServer.h"
#include "Support/StreamProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace rovane {
namespace {

using namespace std::chrono_literals;

constexpr int kPatience = 30'000;

bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, kPatience);
}

PublishSettings synthetic(bool landscape = false) {
    return {.landscape = landscape, .syntheticSources = true};
}

double lightness(const QImage& picture) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); y += 8) {
        for (int x = 0; x < picture.width(); x += 8, ++count)
            sum += picture.pixelColor(x, y).lightness();
    }
    return sum / count;
}

class LivePublisherTest : public testing::Test {
protected:
    ~LivePublisherTest() override { EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s)); }

    static QImage nextPreview(LivePublisher& publisher) {
        QSignalSpy changed(&publisher, &LivePublisher::previewChanged);
        // A picture taken before the change may still be on its way.
        for (int frames = 0; frames < 3; ++frames)
            changed.wait(kPatience);
        return publisher.previewFrame();
    }

    Scope scope;
};

TEST_F(LivePublisherTest, PushesH264AndAacWithTheSettingsToTheIngest) {
    RtmpServer ingest;
    ASSERT_TRUE(ingest.isRunning());
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        LivePublisher publisher(synthetic(landscape));
        QSignalSpy states(&publisher, &LivePublisher::stateChanged);
        const QString name = landscape ? "wide" : "upright";
        publisher.startLive(ingest.rtmpAddress(name));
        ASSERT_TRUE(waitFor([&] { return publisher.state() == PublishState::Publishing; }));
        const QSize size = landscape ? QSize(960, 540) : QSize(540, 960);
        ASSERT_TRUE(waitFor([&] { return !publisher.previewFrame().isNull(); }));
        EXPECT_EQ(publisher.previewFrame().size(), size);

        auto streams = probeStreams(ingest.rtmpAddress(name));
        const QJsonObject video = streams["video"];
        EXPECT_EQ(video["codec_name"].toString(), "h264");
        EXPECT_EQ(video["width"].toInt(), size.width());
        EXPECT_EQ(video["height"].toInt(), size.height());
        EXPECT_EQ(video["r_frame_rate"].toString(), "24/1");
        const QJsonObject audio = streams["audio"];
        EXPECT_EQ(audio["codec_name"].toString(), "aac");
        EXPECT_EQ(audio["sample_rate"].toString(), "44100");
        EXPECT_EQ(audio["channels"].toInt(), 2);

        publisher.stopLive();
        ASSERT_TRUE(waitFor([&] { return publisher.state() == PublishState::Stopped; }));
        std::vector<PublishState> seen;
        for (const QList<QVariant>& state : states)
            seen.push_back(state[0].value<PublishState>());
        EXPECT_EQ(seen,
                  (std::vector{PublishState::Connecting, PublishState::Publishing, PublishState::Stopped}));
        EXPECT_FALSE(publisher.running());
        EXPECT_GT(publisher.statistics().framesSent, 0);
    }
}

TEST_F(LivePublisherTest, TheTwoCamerasAndTheBeautyFilterShowInThePicture) {
    LivePublisher publisher(synthetic());
    publisher.setPreviewSize({135, 240});
    const QImage front = nextPreview(publisher);
    ASSERT_EQ(front.size(), QSize(135, 240));
    EXPECT_GT(warmth(front), 20);

    publisher.setBeautyFace(false);
    const double plain = lightness(nextPreview(publisher));
    publisher.setBeautyFace(true);
    EXPECT_GT(lightness(nextPreview(publisher)), plain + 5);

    publisher.setCaptureDevicePosition(CameraPosition::Back);
    EXPECT_LT(warmth(nextPreview(publisher)), -20);
}

TEST_F(LivePublisherTest, SwitchingTheCameraOnAirKeepsTheStreamGoing) {
    RtmpServer ingest;
    ASSERT_TRUE(ingest.isRunning());
    LivePublisher publisher(synthetic());
    publisher.startLive(ingest.rtmpAddress("switched"));
    const auto sentAfter = [&](int frames) {
        const int sent = publisher.statistics().framesSent;
        return waitFor([&] { return publisher.statistics().framesSent >= sent + frames; });
    };
    ASSERT_TRUE(sentAfter(12));
    publisher.setCaptureDevicePosition(CameraPosition::Back);
    ASSERT_TRUE(sentAfter(48));
    EXPECT_EQ(publisher.statistics().reconnects, 0) << "the frames' times must go on from the front camera's";
    EXPECT_EQ(publisher.state(), PublishState::Publishing);
}

TEST_F(LivePublisherTest, TakesOnlyRtmpAddressesWithoutBlanks) {
    const std::pair<const char*, bool> cases[] = {
        {"rtmp://127.0.0.1:1935/live/153_live", true},
        {"rtmps://push.example.com/live/key", true},
        {"RTMP://push.example.com/live/key", true},
        {"rtmp://127.0.0.1/live/key live=1", false},
        {"rtmp://127.0.0.1/live/key\tswfVfy=1", false},
        {"http://127.0.0.1/live/key", false},
        {"file:///tmp/stream.flv", false},
        {"rtmp:///live/key", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases)
        EXPECT_EQ(LivePublisher::isAllowedAddress(address), allowed) << address;

    LivePublisher publisher(synthetic());
    publisher.startLive("http://127.0.0.1/live/key");
    EXPECT_EQ(publisher.state(), PublishState::Failed);
}

TEST_F(LivePublisherTest, AnIngestThatRefusesOrNeverAnswersFailsAfterTheReconnects) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    for (const quint16 port : {closedPort, silent.serverPort()}) {
        PublishSettings settings = synthetic();
        settings.reconnectCount = 2;
        settings.reconnectInterval = 100ms;
        settings.connectTimeout = 1s;
        LivePublisher publisher(settings);
        publisher.startLive(QString("rtmp://127.0.0.1:%1/live/key").arg(port));
        EXPECT_EQ(publisher.state(), PublishState::Ready);
        ASSERT_TRUE(waitFor([&] { return publisher.state() == PublishState::Failed; }));
        EXPECT_EQ(publisher.statistics().reconnects, 2);
        EXPECT_EQ(publisher.statistics().framesSent, 0);
    }
}

TEST_F(LivePublisherTest, AnIngestThatHangsUpIsTriedAgain) {
    auto ingest = std::make_unique<RtmpServer>();
    PublishSettings settings = synthetic();
    settings.reconnectInterval = 200ms;
    LivePublisher publisher(settings);
    publisher.startLive(ingest->rtmpAddress("dropped"));
    ASSERT_TRUE(waitFor([&] { return publisher.state() == PublishState::Publishing; }));
    ingest.reset();
    ASSERT_TRUE(waitFor([&] { return publisher.state() != PublishState::Publishing; }));
    EXPECT_EQ(publisher.state(), PublishState::Connecting);
    ASSERT_TRUE(waitFor([&] { return publisher.statistics().reconnects >= 1; }));
}

}  // namespace
}  // namespace rovane
