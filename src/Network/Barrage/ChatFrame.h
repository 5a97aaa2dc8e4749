#pragma once

#include <QByteArray>

#include <optional>

namespace rovane::chat {

/// The kind of a frame that the client writes. The server's kinds are not read.
enum class MessageType : quint16 {
    Command = 10000,
    TryLiveCommand = 10012,
    Activity = 10004,
    ActivityQuiz = 20011,
    StreamQuery = 20005,
    HeartBeat = 10073,
};

inline constexpr qsizetype kHeaderSize = 12;
/// A frame, header included, may be this long; a longer one means the stream has lost its place.
inline constexpr qint64 kLargestFrame = 100 * 1024 * 1024;
/// The longest text a frame may carry, inflated: some thousands of lines, far more than a chat list shows.
/// A frame that would carry more is skipped, so that a little compressed text cannot fill the memory.
inline constexpr qint64 kLargestText = 1024 * 1024;

/// A header and a plain payload.
QByteArray frame(MessageType type, const QByteArray& payload = {});

/// Cuts the received byte stream into the payload texts of its frames. One reader serves one socket.
class FrameReader {
public:
    void append(const QByteArray& bytes);
    /// The text of the next complete frame, inflated when it came compressed; empty when it would not
    /// inflate, would be longer than `kLargestText` or carried nothing. None while no frame is complete.
    std::optional<QByteArray> takeFrame();
    qsizetype bytesWaiting() const { return buffer_.size() - consumed_; }

private:
    QByteArray textOf(QByteArrayView payload, quint32 inflatedSize);
    void clear();

    QByteArray buffer_;
    qsizetype consumed_ = 0;
    /// Kept between frames, and only grows.
    QByteArray inflated_;
};

}  // namespace rovane::chat
