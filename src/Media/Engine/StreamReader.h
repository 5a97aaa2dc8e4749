#pragma once

#include "Media/Engine/Libav.h"
#include "Media/MediaTypes.h"

#include <atomic>
#include <deque>
#include <functional>
#include <optional>

namespace rovane::media {

/// Opens one address and reads its packets, giving up once closed or when the server falls silent.
class StreamReader {
public:
    StreamReader(const QString& address, const MediaOptions& options, const std::atomic<bool>& closed);

    /// Opens the address and analyses its streams. Nothing when it can be read, else why not.
    std::optional<QString> open();
    /// The stream's duration, whether it is live, and where its server is.
    void describe(MediaInfo& info) const;
    /// The time that the stream begins at, in seconds.
    double startTime() const { return startTime_; }
    AVFormatContext* format() const { return format_.get(); }
    AVMediaType typeOf(const AVPacket& packet) const;

    /// The library's result code.
    int read(AVPacket* packet);
    /// The result says that the stream has no more.
    bool isAtEnd(int result) const;
    /// What a failed read is told as.
    QString failureOf(int result) const;
    /// To `seconds` from the stream's start; false when the stream cannot go there.
    bool seekTo(double seconds);
    /// From now on a read of a source that can seek breaks off as soon as `wanted` says so, and comes
    /// back with EAGAIN; what it had read is read again after the seek that follows.
    void breakOffReadsWhen(std::function<bool()> wanted);

private:
    static int interrupted(void* self);
    /// Reads the first tags of a live FLV stream, which set up its codecs, up to its first picture and sound;
    /// the library's result code.
    int readFirstTags();
    bool hasMissingStreams() const;
    /// Sets the size and format of a picture stream that has none yet from its packet's headers.
    void describePicture(const AVPacket& packet);
    /// In seconds, by the packet's own stream.
    std::optional<double> timeOf(const AVPacket& packet) const;
    /// The earliest time of the packets read ahead, in seconds; 0 without one.
    double earliestTimeAhead() const;

    const QString address_;
    const MediaOptions options_;
    const std::atomic<bool>& closed_;
    FormatContext format_;
    /// What the opening read, which `read` gives out first.
    std::deque<Packet> ahead_;
    std::function<bool()> breakOffWanted_;
    bool brokeOff_ = false;
    std::atomic<qint64> readStarted_ = 0;
    std::atomic<bool> silent_ = false;
    bool live_ = false;
    double startTime_ = 0;
};

}  // namespace rovane::media
