#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <chrono>
#include <map>
#include <mutex>
#include <vector>

namespace sandbox {

/// What a stream shows: the room, the quality and its size.
struct StreamLook {
    QString room;
    QString quality;
    QSize size;
    int kilobits = 800;
    /// The audio codec of a recording in FLV: "aac" or "libmp3lame". With none, a recording has no sound.
    QString audioCodec = "aac";
    /// The two colours of the sweep, as ffmpeg writes them.
    QString colours = "c0=0x7F7FD5:c1=0x4FA8D2";
};

/// Streams made with the ffmpeg program on first use and kept in a folder, so that they are made once
/// for every run. Making one takes seconds: call it from a connection's thread, never the main one.
class StreamMaker {
public:
    static constexpr std::chrono::seconds kLoop{30};
    static constexpr std::chrono::seconds kSegment{2};
    static constexpr std::chrono::seconds kRecording{60};

    /// In the system's folder for temporary files.
    StreamMaker();
    explicit StreamMaker(QString folder) : folder_(std::move(folder)) {}

    /// A loop of `kLoop` in FLV, a key frame every `kSegment`. Empty when ffmpeg failed.
    QString liveLoop(const StreamLook& look);
    /// The same loop cut into MPEG-TS segments "0.ts" to "14.ts"; the folder, or empty.
    QString liveSegments(const StreamLook& look);
    /// A short MP4 of that length, as a video ad plays.
    QString clip(const StreamLook& look, std::chrono::seconds length);
    /// A recording of `kRecording` that can be sought in: "mp4" or "flv".
    QString recording(const StreamLook& look, const QString& container);

    /// A file's bytes, read once.
    QByteArray bytesOf(const QString& path);

private:
    QString make(const QString& name, const std::function<QStringList(const QString& output)>& arguments);
    QStringList sourceArguments(const StreamLook& look, std::chrono::seconds length);

    QString folder_;
    std::mutex mutex_;
    std::map<QString, QByteArray> bytes_;
    /// One a stream, held while it is made, so that a stream already made is not held up by another.
    std::map<QString, std::shared_ptr<std::mutex>> making_;
};

/// A live FLV stream from a loop: the tags of the loop, over and over, with times that keep running.
class FlvLoop {
public:
    struct Tag {
        QByteArray bytes;
        int type = 0;
        qint64 time = 0;
        bool keyFrame = false;
    };

    /// Nothing when the file is not FLV.
    static std::optional<FlvLoop> read(const QByteArray& file, qint64 loopMilliseconds);

    /// The header, the metadata and the codec set-ups, which a player needs first.
    QByteArray opening(bool audioOnly) const;
    /// The codec set-ups alone, at that time: what a stream that changes its picture sends on the way.
    QByteArray setups(qint64 time) const;
    /// The loop's tags, from the key frame before `liveTime` on, with the times they get on the wire.
    /// Each call gives the next one; `liveTime` counts from the start of the first loop.
    class Cursor {
    public:
        /// The first tag goes out at `firstTime`.
        Cursor(const FlvLoop& loop, qint64 liveTime, bool audioOnly, qint64 firstTime = 0);
        /// The next tag, with its time rewritten, and when it is due in the live time.
        std::pair<QByteArray, qint64> next();

    private:
        const FlvLoop& loop_;
        const bool audioOnly_;
        size_t index_ = 0;
        qint64 round_ = 0;
        qint64 startTime_ = 0;
        qint64 firstTime_ = 0;
    };

private:
    QByteArray header_;
    std::vector<Tag> setup_;
    std::vector<Tag> tags_;
    qint64 loopMilliseconds_ = 0;
};

/// The live HLS playlist of a loop cut into segments, at `liveTime` from the start of the first loop.
QByteArray livePlaylist(std::chrono::milliseconds liveTime);

}  // namespace sandbox
