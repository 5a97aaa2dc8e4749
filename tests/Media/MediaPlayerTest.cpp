#include "Media/MediaPlayer.h"
#include "Platform/Scope.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Streams.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace rovane {
namespace {

using namespace std::chrono_literals;

/// How long anything here may take; a stream is made with ffmpeg on its first use.
constexpr int kPatience = 60'000;

int threadsOfProcess() {
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// Plays streams of a sandbox of its own, over loopback.
class MediaPlayerTest : public testing::Test {
protected:
    MediaPlayerTest() { EXPECT_TRUE(sandbox.start()); }
    ~MediaPlayerTest() override { EXPECT_TRUE(MediaPlayer::waitUntilAllEnded(10s)); }

    QString address(const QString& path, const QString& cdn = "11") const {
        const QString time = "1700000000";
        const QByteArray sign =
            QCryptographicHash::hash(QString("rovane-line-%1%2%3").arg(cdn, path, time).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex();
        return QString("%1%2?t=%3&sign=%4").arg(sandbox.server.baseUrl(), path, time, sign);
    }

    std::unique_ptr<MediaPlayer> play(const QString& address, MediaOptions options = {}) {
        auto player = std::make_unique<MediaPlayer>(address, options);
        player->prepareToPlay();
        return player;
    }

    static bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, kPatience);
    }

    /// The stream's picture has its violet-to-teal ground and white writing in the middle.
    static void expectSandboxPicture(const QImage& frame, QSize size) {
        ASSERT_EQ(frame.size(), size);
        const QColor corner = frame.pixelColor(4, 4);
        EXPECT_GT(corner.blue(), corner.red()) << corner.name().toStdString();
        EXPECT_GT(corner.blue(), 150);
        int white = 0;
        for (int x = size.width() / 3; x < size.width() * 2 / 3; ++x)
            white += frame.pixelColor(x, size.height() / 2).lightness() > 240;
        EXPECT_GT(white, 3) << "the running time is missing";
    }

    Scope scope;
    sandbox::Sandbox sandbox;
};

struct Kind {
    const char* name;
    QString path;
    QString cdn;
    QSize size;
    bool live;
    const char* audioCodec;
};

TEST_F(MediaPlayerTest, PlaysEachKindOfStreamWithPictureAndSoundTogether) {
    const Kind kinds[] = {
        {"live FLV", "/live/100_live_normal.flv", "11", {480, 270}, true, "aac"},
        {"live HLS", "/hls/100_live_high/index.m3u8", "12", {640, 360}, true, "aac"},
        {"recording in MP4", "/video/100_1.mp4", "", {640, 360}, false, "aac"},
        {"recording in FLV", "/video/100_2.flv", "", {640, 360}, false, "mp3"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The test's sound driver has a single device, which the last player may still hold.
        ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        std::unique_ptr<MediaPlayer> player = play(address(kind.path, kind.cdn));
        QSignalSpy prepared(player.get(), &MediaPlayer::prepared);
        QSignalSpy failed(player.get(), &MediaPlayer::failed);
        ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 40 || !failed.isEmpty(); }));
        ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
        EXPECT_EQ(prepared.count(), 1);
        EXPECT_EQ(player->info().isLive, kind.live);
        EXPECT_TRUE(player->info().audioCodec.startsWith(kind.audioCodec))
            << player->info().audioCodec.toStdString();
        EXPECT_EQ(player->naturalSize(), kind.size);
        EXPECT_TRUE(player->isPlaying());
        expectSandboxPicture(player->currentFrame(), kind.size);

        const MediaStatistics statistics = player->statistics();
        ASSERT_TRUE(statistics.audioDevice);
        EXPECT_GT(statistics.audioFramesPlayed, statistics.audioSampleRate / 2);
        EXPECT_LT(statistics.largestSyncError, 0.05);
    }
}

TEST_F(MediaPlayerTest, TheSoundDeviceHearsTheChime) {
    QTemporaryDir folder;
    const QString heard = folder.filePath("heard.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", heard.toUtf8());
    std::unique_ptr<MediaPlayer> player = play(address("/video/100_1.mp4"));
    ASSERT_TRUE(waitFor([&] { return player->currentPlaybackTime() > 1.5; }));
    const MediaStatistics statistics = player->statistics();
    player.reset();
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    qputenv("SDL_AUDIODRIVER", "dummy");

    QFile file(heard);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype frames = bytes.size() / 4;
    ASSERT_GT(frames, statistics.audioSampleRate);
    // The first quarter second of the first chime, left channel: a C of 523 Hz under an E of 659 Hz.
    int crossings = 0;
    qint16 loudest = 0;
    const int quarter = statistics.audioSampleRate / 4;
    for (qsizetype frame = 1; frame < quarter; ++frame) {
        crossings += (samples[2 * frame - 2] < 0) != (samples[2 * frame] < 0);
        loudest = std::max(loudest, samples[2 * frame]);
    }
    EXPECT_GT(loudest, 5000);
    EXPECT_NEAR(crossings / 2.0 * 4, 523, 140);
}

TEST_F(MediaPlayerTest, SeeksInARecordingAndFinishesAtItsEnd) {
    std::unique_ptr<MediaPlayer> player = play(address("/video/100_1.mp4"));
    QSignalSpy finished(player.get(), &MediaPlayer::finished);
    ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown > 0; }));
    EXPECT_NEAR(player->duration(), 60, 0.5);

    player->seek(30);
    EXPECT_EQ(player->playbackState(), MediaPlayer::PlaybackState::SeekingForward);
    ASSERT_TRUE(waitFor([&] { return player->currentPlaybackTime() > 30.2; }));
    EXPECT_LT(player->currentPlaybackTime(), 31.5);
    EXPECT_EQ(player->playbackState(), MediaPlayer::PlaybackState::Playing);

    player->seek(59);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(player->playbackState(), MediaPlayer::PlaybackState::Stopped);
}

TEST_F(MediaPlayerTest, PlaysTheSoundOfALiveStreamAlone) {
    std::unique_ptr<MediaPlayer> player = play(address("/live/100_live_normal.flv") + "&only-audio=1");
    QSignalSpy first(player.get(), &MediaPlayer::firstFrameShown);
    ASSERT_TRUE(waitFor([&] { return player->statistics().audioFramesPlayed > 22050; }));
    EXPECT_FALSE(player->info().hasVideo);
    EXPECT_TRUE(player->info().hasAudio);
    EXPECT_EQ(first.count(), 1);
    EXPECT_TRUE(player->currentFrame().isNull());
}

TEST_F(MediaPlayerTest, BadStreamsEndInAnErrorOrTheirEnd) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    QTcpServer refusing;
    ASSERT_TRUE(refusing.listen(QHostAddress::LocalHost));
    const QString refused = QString("http://127.0.0.1:%1/live.flv").arg(refusing.serverPort());
    refusing.close();

    const QByteArray loop = sandbox::StreamMaker().bytesOf(
        sandbox::StreamMaker().liveLoop({.room = "截断", .quality = "标清", .size = {480, 270}}));
    ASSERT_FALSE(loop.isEmpty());
    sandbox.server.override("truncated.flv",
                            sandbox::Response{.body = loop.left(200'000), .contentType = "video/x-flv"});
    sandbox.server.override(
        "garbage.flv", sandbox::Response{.body = QByteArray(100'000, '\x5a'), .contentType = "video/x-flv"});
    sandbox.server.override("local.m3u8",
                            sandbox::Response{.body = "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\n"
                                                      "file:///etc/hostname\n#EXT-X-ENDLIST\n",
                                              .contentType = "application/vnd.apple.mpegurl"});
    const struct {
        const char* name;
        QString address;
        bool mayFinish;
        bool mayShowPictures = false;
    } cases[] = {
        {"refused", refused, false},
        {"not found", sandbox.server.baseUrl() + "/live/none.flv", false},
        {"garbage", sandbox.server.baseUrl() + "/garbage.flv", false},
        {"truncated", sandbox.server.baseUrl() + "/truncated.flv", true, true},
        {"silent", QString("http://127.0.0.1:%1/live.flv").arg(silent.serverPort()), false},
        {"a file", "file:///etc/hostname", false},
        {"a command", "pipe:0", false},
        {"a file in a playlist", sandbox.server.baseUrl() + "/local.m3u8", true},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        std::unique_ptr<MediaPlayer> player = play(bad.address, {.silenceLimit = 1s});
        QSignalSpy failed(player.get(), &MediaPlayer::failed);
        QSignalSpy finished(player.get(), &MediaPlayer::finished);
        ASSERT_TRUE(waitFor([&] { return !failed.isEmpty() || !finished.isEmpty(); }));
        EXPECT_TRUE(!failed.isEmpty() || bad.mayFinish);
        if (!bad.mayShowPictures) {
            EXPECT_EQ(player->statistics().framesShown, 0);
        }
    }
}

TEST_F(MediaPlayerTest, OpeningAndClosingLeavesNoThreadBehind) {
    const QString live = address("/live/100_live_normal.flv");
    {
        // Once, so that the stream is made and the libraries have started their own threads.
        std::unique_ptr<MediaPlayer> player = play(live);
        ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown > 0; }));
    }
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    const int threads = threadsOfProcess();
    for (int round = 0; round < 50; ++round) {
        std::unique_ptr<MediaPlayer> player = play(live);
        if (round % 2 == 1) {
            QSignalSpy prepared(player.get(), &MediaPlayer::prepared);
            ASSERT_TRUE(prepared.wait(kPatience));
        }
    }
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(20s));
    EXPECT_EQ(MediaPlayer::runningEngines(), 0);
    EXPECT_EQ(threadsOfProcess(), threads);
}

}  // namespace
}  // namespace rovane
