#include "Media/Engine/StreamReader.h"

#include <QUrl>

#include <arpa/inet.h>
#include <netdb.h>

#include <cstring>

namespace rovane::media {
namespace {

/// Server-given addresses may reach the network only, also from inside a playlist.
constexpr const char* kProtocols = "http,https,tcp,tls,rtmp,rtmps,crypto";
constexpr const char* kOwnFileProtocols = "file";
constexpr int kProbeBytes = 256 * 1024;
constexpr int64_t kAnalyzeMicroseconds = 700'000;
/// FLV sets up its codecs in its first tags, so its analysis reads those and little more. A longer one
/// decoded pictures that the decoder then decodes again, and waited for a live stream that had little
/// ahead of its live point.
constexpr int64_t kFlvAnalyzeMicroseconds = 1'000;

qint64 steadyNanoseconds() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

QString dottedAddressOf(const QString& address) {
    const QByteArray host = QUrl(address).host().toUtf8();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (host.isEmpty() || getaddrinfo(host.constData(), nullptr, &hints, &found) != 0)
        return {};
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, text, sizeof text);
    freeaddrinfo(found);
    return QString::fromLatin1(text);
}

}  // namespace

StreamReader::StreamReader(const QString& address, const MediaOptions& options,
                           const std::atomic<bool>& closed)
    : address_(address), options_(options), closed_(closed) {}

std::optional<QString> StreamReader::open() {
    const QString scheme = QUrl(address_).scheme().toLower();
    const bool ownFile = options_.ownFile && scheme == "file";
    if (!ownFile && !QStringList{"http", "https", "rtmp", "rtmps"}.contains(scheme))
        return "unsupported address";
    live_ = scheme.startsWith("rtmp");
    AVFormatContext* context = avformat_alloc_context();
    context->interrupt_callback = {&StreamReader::interrupted, this};
    context->probesize = kProbeBytes;
    context->max_analyze_duration = kAnalyzeMicroseconds;
    AVDictionary* settings = nullptr;
    av_dict_set(&settings, "protocol_whitelist", ownFile ? kOwnFileProtocols : kProtocols, 0);
    av_dict_set_int(&settings, "rw_timeout",
                    std::chrono::duration_cast<std::chrono::microseconds>(options_.silenceLimit).count(), 0);
    readStarted_ = steadyNanoseconds();
    int result = avformat_open_input(&context, address_.toUtf8().constData(), nullptr, &settings);
    av_dict_free(&settings);
    if (result < 0)
        return silent_ ? "the server sent nothing" : errorText(result);
    format_.reset(context);
    if (std::strcmp(context->iformat->name, "flv") == 0)
        context->max_analyze_duration = kFlvAnalyzeMicroseconds;
    readStarted_ = steadyNanoseconds();
    result = avformat_find_stream_info(context, nullptr);
    if (result < 0 || closed_)
        return errorText(result);
    startTime_ =
        context->start_time == AV_NOPTS_VALUE ? 0 : static_cast<double>(context->start_time) / AV_TIME_BASE;
    return std::nullopt;
}

void StreamReader::describe(MediaInfo& info) const {
    info.duration = format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
    info.isLive = info.duration <= 0 || live_;
    info.remoteAddress = dottedAddressOf(address_);
}

AVMediaType StreamReader::typeOf(const AVPacket& packet) const {
    return format_->streams[packet.stream_index]->codecpar->codec_type;
}

int StreamReader::read(AVPacket* packet) {
    readStarted_ = steadyNanoseconds();
    return av_read_frame(format_.get(), packet);
}

bool StreamReader::isAtEnd(int result) const {
    return result == AVERROR_EOF || (result < 0 && format_->pb && avio_feof(format_->pb) && !silent_);
}

QString StreamReader::failureOf(int result) const {
    return silent_ ? "the server went silent" : errorText(result);
}

bool StreamReader::seekTo(double seconds) {
    const auto stamp = static_cast<int64_t>((seconds + startTime_) * AV_TIME_BASE);
    return avformat_seek_file(format_.get(), -1, INT64_MIN, stamp, stamp, 0) >= 0;
}

int StreamReader::interrupted(void* self) {
    auto* reader = static_cast<StreamReader*>(self);
    if (reader->closed_)
        return 1;
    const auto waited = std::chrono::nanoseconds(steadyNanoseconds() - reader->readStarted_);
    if (waited > reader->options_.silenceLimit) {
        reader->silent_ = true;
        return 1;
    }
    return 0;
}

}  // namespace rovane::media
