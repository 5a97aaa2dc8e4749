#include "Media/MediaPlayer.h"
#include "Platform/Clock.h"
#include "Platform/Scope.h"
#include "RtmpServer.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Streams.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace rovane {
namespace {

using namespace std::chrono_literals;

/// How long anything here may take; a stream is made with ffmpeg on its first use.
constexpr int kPatience = 30'000;

int threadsOfProcess() {
    return static_cast<int>(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// A live FLV stream that a test writes out as it likes, over HTTP on loopback.
class FlvFeed {
public:
    FlvFeed() {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            client_ = server_.nextPendingConnection();
            client_->write("HTTP/1.1 200 OK\r\nContent-Type: video/x-flv\r\nConnection: close\r\n\r\n");
            client_->write(waiting_);
            waiting_.clear();
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1/feed.flv").arg(server_.serverPort()); }

    void write(const QByteArray& bytes) {
        if (client_)
            client_->write(bytes);
        else
            waiting_ += bytes;
    }

    /// The server closes the connection once what was written has gone: the stream ends there.
    void end() {
        ASSERT_TRUE(client_ != nullptr);
        client_->disconnectFromHost();
    }

    /// The cursor's tags that are due up to `until` milliseconds; the time of the last.
    qint64 writeUntil(sandbox::FlvLoop::Cursor& cursor, qint64 until) {
        for (;;) {
            const auto [tag, due] = cursor.next();
            write(tag);
            if (due >= until)
                return due;
        }
    }

private:
    QTcpServer server_;
    QPointer<QTcpSocket> client_;
    QByteArray waiting_;
};

sandbox::FlvLoop loopOf(QSize size, const QString& quality) {
    sandbox::StreamMaker maker;
    const QString path = maker.liveLoop({.room = "测试直播间", .quality = quality, .size = size});
    return *sandbox::FlvLoop::read(maker.bytesOf(path),
                                   std::chrono::milliseconds(sandbox::StreamMaker::kLoop).count());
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

    /// Four seconds of small pictures, more of them than a packet queue holds, which a reader of the file
    /// reads in a moment. Nothing when ffmpeg could not make them.
    std::unique_ptr<MediaPlayer> playManyPictures() {
        const QString path = scratch.filePath("many-pictures.mp4");
        const int made = QProcess::execute(
            "ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=64x36:rate=250:duration=4", "-c:v",
                       "libx264", "-preset", "ultrafast", path});
        return made == 0 ? play(QUrl::fromLocalFile(path).toString(), {.ownFile = true}) : nullptr;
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

    /// What a player that never ended had done, for the failure's message.
    static std::string whereItStands(const MediaPlayer& player) {
        const MediaStatistics done = player.statistics();
        return QString("at %1 s, load state %2, %3 pictures shown and %4 dropped, %5 sound frames played")
            .arg(player.currentPlaybackTime())
            .arg(static_cast<int>(player.loadState()))
            .arg(done.framesShown)
            .arg(done.framesDropped)
            .arg(done.audioFramesPlayed)
            .toStdString();
    }

    Scope scope;
    sandbox::Sandbox sandbox;
    /// For files that a test makes.
    QTemporaryDir scratch;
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

TEST_F(MediaPlayerTest, PlaysRtmpAndHlsFromAnRtmpServer) {
    RtmpServer rtmp;
    ASSERT_TRUE(rtmp.isRunning());
    rtmp.publish(address("/live/100_live_normal.flv"), "room100");
    ASSERT_TRUE(waitFor([&] { return rtmp.hasPlaylist("room100"); }));
    for (const QString& stream : {rtmp.rtmpAddress("room100"), rtmp.hlsAddress("room100")}) {
        SCOPED_TRACE(stream.toStdString());
        ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        std::unique_ptr<MediaPlayer> player = play(stream);
        QSignalSpy failed(player.get(), &MediaPlayer::failed);
        ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 40 || !failed.isEmpty(); }));
        ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
        EXPECT_TRUE(player->info().isLive);
        expectSandboxPicture(player->currentFrame(), {480, 270});
        EXPECT_GT(player->statistics().audioFramesPlayed, 0);
        EXPECT_LT(player->statistics().largestSyncError, 0.05);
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

/// What the process writes to its standard error while it lives, and what Qt is told.
class ErrorOutput {
public:
    ErrorOutput() : saved_(dup(STDERR_FILENO)) {
        file_.open();
        std::fflush(stderr);
        dup2(file_.handle(), STDERR_FILENO);
        said_ = &messages_;
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { said_->append(message); });
    }
    ~ErrorOutput() { restore(); }

    /// Ends the capture.
    QByteArray written() {
        restore();
        file_.seek(0);
        return file_.readAll();
    }
    const QStringList& messages() const { return messages_; }

private:
    void restore() {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
        qInstallMessageHandler(previous_);
    }

    static inline QStringList* said_ = nullptr;
    QTemporaryFile file_;
    int saved_;
    QStringList messages_;
    QtMessageHandler previous_ = nullptr;
};

TEST_F(MediaPlayerTest, WithoutASoundDeviceThePlayersGoOnSilentlyAndSaySoOnce) {
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
    // A driver that this machine lacks stands for a machine without sound, and a card that is not there
    // for a sound library that looks for one.
    for (const char* driver : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("ALSA_CARD", "no-such-card");
        ErrorOutput errors;
        for (int visit = 0; visit < 2; ++visit) {
            std::unique_ptr<MediaPlayer> player = play(address("/video/100_1.mp4"));
            EXPECT_TRUE(waitFor([&] { return player->statistics().audioFramesPlayed > 0; }));
            player.reset();
            ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        }
        const QByteArray written = errors.written();
        EXPECT_TRUE(written.isEmpty()) << written.toStdString();
        EXPECT_LE(errors.messages().count(), 1) << errors.messages().join('\n').toStdString();
        for (const QString& message : errors.messages())
            EXPECT_THAT(message.toStdString(), testing::HasSubstr("playing without sound"));
    }
    qunsetenv("ALSA_CARD");
    qputenv("SDL_AUDIODRIVER", "dummy");
}

/// While it lives, the signals that the program was started with ignored take their default action, as
/// in a program started from a terminal; a handler that the program installed stays. A shell starts its
/// background commands with SIGINT ignored, and SDL leaves an ignored signal alone.
class DefaultsForIgnoredSignals {
public:
    explicit DefaultsForIgnoredSignals(std::initializer_list<int> numbers) {
        for (const int signal : numbers) {
            if (handlerOf(signal) == SIG_IGN) {
                std::signal(signal, SIG_DFL);
                ignored_.push_back(signal);
            }
        }
    }
    ~DefaultsForIgnoredSignals() {
        for (const int signal : ignored_)
            std::signal(signal, SIG_IGN);
    }
    Q_DISABLE_COPY_MOVE(DefaultsForIgnoredSignals)

    static __sighandler_t handlerOf(int signal) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        return action.sa_handler;
    }

private:
    std::vector<int> ignored_;
};

TEST_F(MediaPlayerTest, TheProgramStillEndsWhenAskedOnceTheSoundPlays) {
    const DefaultsForIgnoredSignals defaults{SIGINT, SIGTERM};
    std::unique_ptr<MediaPlayer> player = play(address("/video/100_1.mp4"));
    ASSERT_TRUE(waitFor([&] { return player->statistics().audioFramesPlayed > 0; }));
    for (const int signal : {SIGINT, SIGTERM})
        EXPECT_EQ(DefaultsForIgnoredSignals::handlerOf(signal), SIG_DFL) << signal;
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
    // It stands at its end, however long it is left there, and plays again from where it is sought to.
    EXPECT_EQ(player->currentPlaybackTime(), player->duration());
    player->seek(58.5);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }));
    EXPECT_EQ(player->currentPlaybackTime(), player->duration());
}

TEST_F(MediaPlayerTest, HardwareDecodingIsTriedAndSoftwareTakesOverWithoutIt) {
    std::unique_ptr<MediaPlayer> player =
        play(address("/live/100_live_normal.flv"), {.hardwareDecoding = true});
    ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 10; }));
    // Without a video device the picture is decoded in software, and looks the same.
    if (!QFile::exists("/dev/dri/renderD128")) {
        EXPECT_FALSE(player->info().hardwareDecoding);
    }
    expectSandboxPicture(player->currentFrame(), {480, 270});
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
        ASSERT_TRUE(waitFor([&] { return !failed.isEmpty() || !finished.isEmpty(); }))
            << whereItStands(*player);
        EXPECT_TRUE(!failed.isEmpty() || bad.mayFinish);
        if (!bad.mayShowPictures) {
            EXPECT_EQ(player->statistics().framesShown, 0);
        }
    }
}

TEST_F(MediaPlayerTest, ALiveStreamStallsAndThenCatchesUp) {
    const sandbox::FlvLoop loop = loopOf({480, 270}, "标清");
    sandbox::FlvLoop::Cursor cursor(loop, 0, false);
    FlvFeed feed;
    feed.write(loop.opening(false));
    const qint64 sent = feed.writeUntil(cursor, 1500);
    std::unique_ptr<MediaPlayer> player = play(feed.address());
    QSignalSpy stalled(player.get(), &MediaPlayer::stalled);
    QSignalSpy playable(player.get(), &MediaPlayer::playable);
    ASSERT_TRUE(waitFor([&] { return !stalled.isEmpty(); }));
    EXPECT_EQ(player->loadState(), MediaPlayer::Stalled);
    EXPECT_EQ(player->statistics().catchUps, 0);

    // The server wakes up with much more than a live stream may lag behind.
    const double liveEdge = static_cast<double>(feed.writeUntil(cursor, sent + 8000)) / 1000;
    ASSERT_TRUE(waitFor([&] { return !playable.isEmpty(); }));
    EXPECT_TRUE(player->loadState().testFlag(MediaPlayer::PlaythroughOK));
    ASSERT_TRUE(waitFor([&] { return player->statistics().catchUps >= 1; }));
    const MediaStatistics caughtUp = player->statistics();
    // No further behind than the limit and the distance between key frames. A picture that was found due
    // just before the skip may still be shown after it; the next comes from beyond the skip.
    const double limit = toSeconds(MediaOptions().liveDelayLimit) + toSeconds(sandbox::StreamMaker::kSegment);
    EXPECT_TRUE(waitFor([&] { return player->currentPlaybackTime() > liveEdge - limit; }))
        << player->currentPlaybackTime();
    // Playing its way there would have taken more than a second of pictures.
    constexpr int kPicturesASecond = 30;
    const MediaStatistics there = player->statistics();
    EXPECT_LT(there.framesShown + there.framesDropped - caughtUp.framesShown - caughtUp.framesDropped,
              kPicturesASecond);
}

TEST_F(MediaPlayerTest, APausedLiveStreamStandsStillAndCatchesUpOncePlayedAgain) {
    const sandbox::FlvLoop loop = loopOf({480, 270}, "标清");
    sandbox::FlvLoop::Cursor cursor(loop, 0, false);
    FlvFeed feed;
    feed.write(loop.opening(false));
    qint64 sent = feed.writeUntil(cursor, 1000);
    std::unique_ptr<MediaPlayer> player = play(feed.address());
    ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 5; }));
    player->pause();
    const MediaStatistics paused = player->statistics();

    // Far more than a live stream may lag behind comes while it stands.
    constexpr int kPacketsOfEightSeconds = 8 * 25;
    sent = feed.writeUntil(cursor, sent + 8000);
    ASSERT_TRUE(waitFor(
        [&] { return player->statistics().packetsRead >= paused.packetsRead + kPacketsOfEightSeconds; }));
    EXPECT_EQ(player->statistics().framesShown, paused.framesShown);
    EXPECT_EQ(player->statistics().catchUps, 0);

    player->play();
    feed.writeUntil(cursor, sent + 500);
    EXPECT_TRUE(waitFor([&] { return player->statistics().catchUps >= 1; }))
        << "played again, it skips ahead";
}

TEST_F(MediaPlayerTest, AStreamThatEndsWhileItStallsPlaysOutWhatCame) {
    // A stall that begins before the sound device opens stops the clock, and the stream ends before enough
    // has come for the stall to end: only the end may set the clock going again.
    constexpr char kSoundTag = 8;
    const struct {
        const char* name;
        qint64 soundAfterStall;
    } cases[] = {
        {"a little sound opens the device", 100},
        {"no sound at all", 0},
    };
    const sandbox::FlvLoop loop = loopOf({480, 270}, "标清");
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        FlvFeed feed;
        feed.write(loop.opening(false));
        sandbox::FlvLoop::Cursor before(loop, 0, false);
        for (qint64 due = 0; due < 1500;) {
            const auto [tag, time] = before.next();
            due = time;
            if (tag[0] != kSoundTag)
                feed.write(tag);
        }
        std::unique_ptr<MediaPlayer> player = play(feed.address());
        QSignalSpy stalled(player.get(), &MediaPlayer::stalled);
        QSignalSpy finished(player.get(), &MediaPlayer::finished);
        QSignalSpy failed(player.get(), &MediaPlayer::failed);
        QSignalSpy playable(player.get(), &MediaPlayer::playable);
        ASSERT_TRUE(waitFor([&] { return !stalled.isEmpty(); }));
        ASSERT_FALSE(player->statistics().audioDevice);

        // The server sends again from further on than the stopped clock, as a live stream does after a
        // pause, and closes the connection after a third of a second of pictures.
        const qint64 resumed = qRound64(player->currentPlaybackTime() * 1000) + 300;
        sandbox::FlvLoop::Cursor after(loop, 0, false, resumed);
        for (qint64 due = 0; due < 300;) {
            const auto [tag, time] = after.next();
            due = time;
            if (tag[0] != kSoundTag || time < kind.soundAfterStall)
                feed.write(tag);
        }
        feed.end();
        ASSERT_TRUE(waitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }))
            << whereItStands(*player);
        EXPECT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
        EXPECT_EQ(player->statistics().audioDevice, kind.soundAfterStall > 0);
        // It played out what had come rather than waiting for more.
        EXPECT_FALSE(playable.isEmpty());
        EXPECT_FALSE(player->loadState() & MediaPlayer::Stalled);
    }
}

/// A file served over HTTP in ranges, as a file server does, except that the first reply stops short
/// of `heldAt` and keeps its connection open, sending nothing more until `release`.
class HeldBackFile {
public:
    HeldBackFile(QByteArray file, qsizetype heldAt) : file_(std::move(file)), heldAt_(heldAt) {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = server_.nextPendingConnection())
                QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { answer(*client); });
        });
    }

    QString address() const { return QString("http://127.0.0.1:%1/video.mp4").arg(server_.serverPort()); }
    int replies() const { return replies_; }

    /// The first reply sends the rest of what was asked for.
    void release() {
        if (held_)
            held_->write(std::exchange(heldBack_, {}));
    }

private:
    void answer(QTcpSocket& client) {
        // The request stays in the socket's buffer until all of its header has come.
        const QByteArray request = client.peek(client.bytesAvailable());
        if (!request.contains("\r\n\r\n"))
            return;
        client.readAll();
        const QRegularExpressionMatch range =
            QRegularExpression("\r\nRange: *bytes=(\\d+)-", QRegularExpression::CaseInsensitiveOption)
                .match(QString::fromLatin1(request));
        const qsizetype from = range.hasMatch() ? range.captured(1).toLongLong() : 0;
        client.write(
            QString("HTTP/1.1 206 Partial Content\r\nContent-Type: video/mp4\r\nAccept-Ranges: bytes\r\n"
                    "Content-Range: bytes %1-%2/%3\r\nContent-Length: %4\r\nConnection: close\r\n\r\n")
                .arg(from)
                .arg(file_.size() - 1)
                .arg(file_.size())
                .arg(file_.size() - from)
                .toLatin1());
        if (replies_++ == 0 && from < heldAt_) {
            held_ = &client;
            client.write(file_.mid(from, heldAt_ - from));
            heldBack_ = file_.mid(heldAt_);
            return;
        }
        client.write(file_.mid(from));
        client.disconnectFromHost();
    }

    QTcpServer server_;
    QByteArray file_;
    qsizetype heldAt_;
    int replies_ = 0;
    QPointer<QTcpSocket> held_;
    QByteArray heldBack_;
};

TEST_F(MediaPlayerTest, ARecordingSoughtWhileItStallsPlaysOnFromThere) {
    // Without sound the pictures keep the time, and the stall stops that clock. The seek ends the stall,
    // so no refill will set the clock going again: the seek has to. The reader waits on the held reply,
    // and the seek may not wait for it.
    const struct {
        const char* name;
        bool heldReplyGoesOn;
    } cases[] = {
        {"the held reply goes on", true},
        {"the held reply stays silent", false},
    };
    sandbox::StreamMaker maker;
    const QByteArray file = maker.bytesOf(maker.recording(
        {.room = "无声的录像", .quality = "高清", .size = {640, 360}, .audioCodec = ""}, "mp4"));
    ASSERT_FALSE(file.isEmpty());
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        // About the first three seconds of the minute.
        HeldBackFile server(file, file.size() / 20);
        std::unique_ptr<MediaPlayer> player = play(server.address());
        QSignalSpy stalled(player.get(), &MediaPlayer::stalled);
        QSignalSpy finished(player.get(), &MediaPlayer::finished);
        QSignalSpy failed(player.get(), &MediaPlayer::failed);
        QSignalSpy playable(player.get(), &MediaPlayer::playable);
        ASSERT_TRUE(waitFor([&] { return !stalled.isEmpty() || !failed.isEmpty(); }))
            << whereItStands(*player);
        ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
        ASSERT_FALSE(player->info().hasAudio);
        ASSERT_FALSE(player->info().isLive);

        // The seek goes near the end, which the server sends in full.
        player->seek(player->duration() - 2);
        if (kind.heldReplyGoesOn)
            server.release();
        ASSERT_TRUE(waitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); }))
            << whereItStands(*player);
        EXPECT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
        EXPECT_EQ(server.replies(), 2);
        EXPECT_FALSE(playable.isEmpty());
        EXPECT_FALSE(player->loadState() & MediaPlayer::Stalled);
    }
}

TEST_F(MediaPlayerTest, ALiveStreamShowsItsKeyFrameBeforeTheFramesAfterItCome) {
    // The decoder holds pictures back to reorder them; the first need not wait for the frames after it.
    const sandbox::FlvLoop loop = loopOf({480, 270}, "标清");
    sandbox::FlvLoop::Cursor cursor(loop, 0, false);
    FlvFeed feed;
    feed.write(loop.opening(false));
    constexpr char kVideoTag = 9;
    constexpr char kKeyFramePicture = 0x17;
    // The key frame, and of what follows it only the sound.
    bool keyFrameSent = false;
    for (qint64 due = 0; due < 500;) {
        const auto [tag, time] = cursor.next();
        due = time;
        const bool picture = tag[0] == kVideoTag;
        if (picture && keyFrameSent)
            continue;
        feed.write(tag);
        keyFrameSent = keyFrameSent || (picture && tag[11] == kKeyFramePicture && tag[12] == 1);
    }
    std::unique_ptr<MediaPlayer> player = play(feed.address());
    QSignalSpy first(player.get(), &MediaPlayer::firstFrameShown);
    ASSERT_TRUE(waitFor([&] { return !first.isEmpty(); }));
    EXPECT_EQ(player->statistics().framesShown, 1);
    expectSandboxPicture(player->currentFrame(), {480, 270});
}

/// The FLV bytes without their tags of one type; the header still announces them.
QByteArray withoutTags(const QByteArray& flv, char type) {
    constexpr qsizetype kHeader = 9 + 4;
    constexpr qsizetype kTagHeader = 11;
    QByteArray kept = flv.left(kHeader);
    for (qsizetype at = kHeader; at + kTagHeader <= flv.size();) {
        const auto* tag = reinterpret_cast<const uchar*>(flv.constData() + at);
        const qsizetype whole = kTagHeader + (qsizetype{tag[1]} << 16 | qsizetype{tag[2]} << 8 | tag[3]) + 4;
        if (flv[at] != type)
            kept += flv.mid(at, whole);
        at += whole;
    }
    return kept;
}

TEST_F(MediaPlayerTest, AStreamThatAnnouncesWhatItNeverSendsPlaysWhatItSends) {
    // The header says picture and sound, as an RTMP server's always does; one of them is not sent. The
    // stream plays what it has long before it would fall silent, and a sound that comes a little late is
    // still heard.
    constexpr char kSoundTag = 8;
    constexpr char kPictureTag = 9;
    const struct {
        const char* name;
        char withheld;
        qint64 withheldUntil;
        bool heard;
    } cases[] = {
        {"no sound", kSoundTag, std::numeric_limits<qint64>::max(), false},
        {"no picture", kPictureTag, std::numeric_limits<qint64>::max(), true},
        {"sound a little late", kSoundTag, 200, true},
    };
    const sandbox::FlvLoop loop = loopOf({480, 270}, "标清");
    for (const auto& kind : cases) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        sandbox::FlvLoop::Cursor cursor(loop, 0, false);
        FlvFeed feed;
        feed.write(withoutTags(loop.opening(false), kind.withheld));
        bool withheldSent = false;
        for (qint64 due = 0; due < 1500;) {
            const auto [tag, time] = cursor.next();
            due = time;
            if (tag[0] == kind.withheld) {
                if (time < kind.withheldUntil)
                    continue;
                // The late stream's set-up comes with its first tag.
                if (!std::exchange(withheldSent, true))
                    feed.write(loop.setups(time));
            }
            feed.write(tag);
        }
        std::unique_ptr<MediaPlayer> player = play(feed.address());
        QSignalSpy first(player.get(), &MediaPlayer::firstFrameShown);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !first.isEmpty(); }, 3000));
        if (kind.heard) {
            EXPECT_TRUE(waitFor([&] { return player->statistics().audioFramesPlayed > 0; }));
        }
    }
}

TEST_F(MediaPlayerTest, APictureScaledForTheScreenIsWholeToItsRightEdge) {
    // The room's player in portrait, a width a little past a whole block of the colour conversion's, the
    // room's player turned, and the stream's own size. The stream's ground has no edges, so the last
    // column looks like the columns a little to its left.
    const QSize sizes[] = {{373, 210}, {660, 371}, {667, 375}, {480, 270}};
    for (const QSize size : sizes) {
        SCOPED_TRACE(QString("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
        ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
        auto player = std::make_unique<MediaPlayer>(address("/live/100_live_normal.flv"), MediaOptions{});
        player->setOutputSize(size);
        player->prepareToPlay();
        QSignalSpy failed(player.get(), &MediaPlayer::failed);
        ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 5 || !failed.isEmpty(); }));
        ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
        const QImage frame = player->currentFrame();
        ASSERT_EQ(frame.size(), size);
        constexpr int kInside = 12;
        constexpr int kLikeness = 48;
        for (const int row : {size.height() / 8, size.height() / 2, size.height() * 7 / 8}) {
            const QColor edge = frame.pixelColor(size.width() - 1, row);
            const QColor inside = frame.pixelColor(size.width() - kInside, row);
            const int difference = std::abs(edge.red() - inside.red()) +
                                   std::abs(edge.green() - inside.green()) +
                                   std::abs(edge.blue() - inside.blue());
            EXPECT_LT(difference, kLikeness) << "row " << row << ": " << edge.name().toStdString()
                                             << " beside " << inside.name().toStdString();
        }
    }
}

TEST_F(MediaPlayerTest, APictureThatChangesItsSizeIsFollowed) {
    const sandbox::FlvLoop small = loopOf({480, 270}, "标清");
    const sandbox::FlvLoop large = loopOf({640, 360}, "高清");
    sandbox::FlvLoop::Cursor first(small, 0, false);
    FlvFeed feed;
    feed.write(small.opening(false));
    const qint64 changed = feed.writeUntil(first, 2000) + 40;
    feed.write(large.setups(changed));
    sandbox::FlvLoop::Cursor second(large, 0, false, changed);
    feed.writeUntil(second, changed + 4000);

    // All of it comes at once, and is played all the same.
    std::unique_ptr<MediaPlayer> player = play(feed.address(), {.liveDelayLimit = 10s});
    QSignalSpy resized(player.get(), &MediaPlayer::naturalSizeChanged);
    QSignalSpy failed(player.get(), &MediaPlayer::failed);
    QSignalSpy finished(player.get(), &MediaPlayer::finished);
    ASSERT_TRUE(waitFor([&] { return !resized.isEmpty() || !failed.isEmpty() || !finished.isEmpty(); }))
        << player->statistics().framesShown;
    ASSERT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
    ASSERT_TRUE(finished.isEmpty()) << player->statistics().framesShown;
    EXPECT_EQ(resized.last().first().toSize(), QSize(640, 360));
    EXPECT_EQ(player->naturalSize(), QSize(640, 360));
    ASSERT_TRUE(waitFor([&] { return player->currentFrame().size() == QSize(640, 360); }));
    expectSandboxPicture(player->currentFrame(), {640, 360});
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

namespace rovane {
namespace {

TEST_F(MediaPlayerTest, ARecordingWhoseEndIsReadWhileItsPicturesWaitFinishes) {
    // The reader runs ahead until the pictures' queue is full, and meets the file's end while it is.
    std::unique_ptr<MediaPlayer> player = playManyPictures();
    ASSERT_TRUE(player);
    QSignalSpy finished(player.get(), &MediaPlayer::finished);
    QSignalSpy failed(player.get(), &MediaPlayer::failed);
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty() || !failed.isEmpty(); })) << whereItStands(*player);
    EXPECT_TRUE(failed.isEmpty()) << failed.first().first().toString().toStdString();
    EXPECT_EQ(player->currentPlaybackTime(), player->duration());
}

TEST_F(MediaPlayerTest, APausedRecordingGoesWhereItIsSoughtAndStaysPaused) {
    // The reader keeps a full queue ahead of the pictures while they play; paused, the decoders take
    // nothing, and it waits for room.
    std::unique_ptr<MediaPlayer> player = playManyPictures();
    ASSERT_TRUE(player);
    QSignalSpy finished(player.get(), &MediaPlayer::finished);
    ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 20; }));
    player->pause();

    player->seek(3);
    EXPECT_EQ(player->playbackState(), MediaPlayer::PlaybackState::SeekingForward);
    ASSERT_TRUE(waitFor([&] { return player->playbackState() == MediaPlayer::PlaybackState::Paused; }))
        << whereItStands(*player);
    EXPECT_NEAR(player->currentPlaybackTime(), 3, 0.01);
    player->play();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); }));
    // It played on from there: a second of pictures, not the three before.
    const MediaStatistics statistics = player->statistics();
    EXPECT_LT(statistics.framesShown + statistics.framesDropped, 20 + 2 * 250);
}

TEST_F(MediaPlayerTest, ASeekThatFailsLosesNothingOfWhatWasRead) {
    // Served without byte ranges, the recording cannot go back further than what the reader keeps: the
    // seek fails while the reader waits to put a packet into the full queue of the paused pictures.
    const QString path = scratch.filePath("many-pictures.flv");
    ASSERT_EQ(QProcess::execute(
                  "ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc2=size=640x360:rate=250:duration=4",
                             "-c:v", "libx264", "-preset", "ultrafast", path}),
              0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    FlvFeed feed;
    feed.write(file.readAll());
    std::unique_ptr<MediaPlayer> player = play(feed.address());
    QSignalSpy finished(player.get(), &MediaPlayer::finished);
    ASSERT_TRUE(waitFor([&] { return player->statistics().framesShown >= 20; })) << whereItStands(*player);
    ASSERT_FALSE(player->info().isLive);
    feed.end();
    player->pause();

    player->seek(0);
    ASSERT_TRUE(waitFor([&] { return player->playbackState() == MediaPlayer::PlaybackState::Paused; }));
    player->play();
    ASSERT_TRUE(waitFor([&] { return !finished.isEmpty(); })) << whereItStands(*player);
    const MediaStatistics statistics = player->statistics();
    EXPECT_EQ(statistics.framesShown + statistics.framesDropped, 4 * 250);
}

TEST_F(MediaPlayerTest, PlaysAFileOnlyWhenTheProgramSaysItIsItsOwn) {
    QTemporaryDir folder;
    const QString path = folder.filePath("prompt.wav");
    ASSERT_EQ(QProcess::execute(
                  "ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "sine=frequency=660:duration=0.4", path}),
              0);
    const QString address = QUrl::fromLocalFile(path).toString();

    std::unique_ptr<MediaPlayer> own = play(address, {.ownFile = true});
    QSignalSpy ownFailed(own.get(), &MediaPlayer::failed);
    QSignalSpy ownEnded(own.get(), &MediaPlayer::finished);
    EXPECT_TRUE(waitFor([&] { return ownEnded.count() == 1; }));
    EXPECT_TRUE(own->info().hasAudio);
    EXPECT_EQ(ownFailed.count(), 0);

    std::unique_ptr<MediaPlayer> outside = play(address);
    QSignalSpy outsideFailed(outside.get(), &MediaPlayer::failed);
    EXPECT_TRUE(waitFor([&] { return outsideFailed.count() == 1; }));
    EXPECT_FALSE(outside->isPrepared());
}

}  // namespace
}  // namespace rovane
