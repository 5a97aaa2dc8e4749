#include "Network/Barrage/ChatFrame.h"

#include <QtEndian>

#include <zlib.h>

namespace rovane::chat {
namespace {

constexpr quint16 kMagic = 0xCCBB;
constexpr qsizetype kInflatedSizeOffset = 2;
constexpr qsizetype kLengthOffset = 6;
constexpr qsizetype kTypeOffset = 10;

}  // namespace

QByteArray frame(MessageType type, const QByteArray& payload) {
    QByteArray bytes(kHeaderSize, Qt::Uninitialized);
    char* header = bytes.data();
    qToLittleEndian<quint16>(kMagic, header);
    qToLittleEndian<quint32>(0, header + kInflatedSizeOffset);
    qToLittleEndian<quint32>(static_cast<quint32>(payload.size()), header + kLengthOffset);
    qToLittleEndian<quint16>(static_cast<quint16>(type), header + kTypeOffset);
    return bytes + payload;
}

void FrameReader::append(const QByteArray& bytes) {
    if (consumed_ > 0) {
        buffer_.remove(0, consumed_);
        consumed_ = 0;
    }
    buffer_.append(bytes);
}

std::optional<QByteArray> FrameReader::takeFrame() {
    // A frame of a header alone waits for more bytes, as the server expects.
    if (bytesWaiting() <= kHeaderSize)
        return std::nullopt;
    const char* header = buffer_.constData() + consumed_;
    const qint64 frameSize = kHeaderSize + qint64(qFromLittleEndian<quint32>(header + kLengthOffset));
    if (frameSize > kLargestFrame) {
        clear();
        return std::nullopt;
    }
    if (bytesWaiting() < frameSize)
        return std::nullopt;
    const auto inflatedSize = qFromLittleEndian<quint32>(header + kInflatedSizeOffset);
    const QByteArrayView payload(header + kHeaderSize, frameSize - kHeaderSize);
    QByteArray text = textOf(payload, inflatedSize);
    consumed_ += frameSize;
    if (consumed_ == buffer_.size())
        clear();
    return text;
}

QByteArray FrameReader::textOf(QByteArrayView payload, quint32 inflatedSize) {
    if (inflatedSize == 0)
        return payload.size() <= kLargestText ? payload.toByteArray() : QByteArray();
    // The size comes from the peer, and zlib's output limit keeps the text within it.
    if (inflatedSize > kLargestText)
        return {};
    if (inflated_.size() < qsizetype(inflatedSize))
        inflated_.resize(inflatedSize);
    uLongf produced = inflatedSize;
    const int result = uncompress(reinterpret_cast<Bytef*>(inflated_.data()), &produced,
                                  reinterpret_cast<const Bytef*>(payload.data()), uLong(payload.size()));
    return result == Z_OK ? inflated_.first(qsizetype(produced)) : QByteArray();
}

void FrameReader::clear() {
    buffer_ = {};
    consumed_ = 0;
}

}  // namespace rovane::chat
