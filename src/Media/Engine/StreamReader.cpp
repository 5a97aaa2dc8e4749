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
/// FLV sets up its codecs in its first tags, so a live stream's opening reads those and little more. The
/// library's analysis decoded the first picture, which the decoder then decoded again, and a longer one
/// waited for a live stream that had little ahead of its live point.
constexpr double kFirstTagsSpan = 0.001;
/// An FLV file is analysed for its timings, as briefly.
constexpr int64_t kFlvAnalyzeMicroseconds = 1'000;
/// How far into the stream the opening waits for a stream that the header announces and no tag has
/// brought: a sound may come a little after the picture, or never. A picture that comes later still
/// starts late; a sound does not.
constexpr double kMissingStreamsSpan = 0.5;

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
    readStarted_ = steadyNanoseconds();
    const bool flv = std::strcmp(context->iformat->name, "flv") == 0;
    if (flv)
        context->max_analyze_duration = kFlvAnalyzeMicroseconds;
    // A file of a known length, a recording, is analysed as every other format is: the analysis also
    // estimates a duration that its header may not give.
    const bool liveFlv = flv && avio_size(context->pb) <= 0;
    result = liveFlv ? readFirstTags() : avformat_find_stream_info(context, nullptr);
    if (result < 0 || closed_)
        return errorText(result);
    startTime_ = context->start_time != AV_NOPTS_VALUE
                     ? static_cast<double>(context->start_time) / AV_TIME_BASE
                     : earliestTimeAhead();
    return std::nullopt;
}

int StreamReader::readFirstTags() {
    bool picture = false;
    bool sound = false;
    std::optional<double> firstTime;
    for (int bytes = 0; bytes < kProbeBytes;) {
        Packet packet = makePacket();
        const int result = av_read_frame(format_.get(), packet.get());
        if (result == AVERROR(EAGAIN))
            continue;
        // What fails after a first packet fails again when the stream is read on.
        if (result < 0)
            return ahead_.empty() ? result : 0;
        picture = picture || typeOf(*packet) == AVMEDIA_TYPE_VIDEO;
        sound = sound || typeOf(*packet) == AVMEDIA_TYPE_AUDIO;
        bytes += packet->size;
        const std::optional<double> time = timeOf(*packet);
        ahead_.push_back(std::move(packet));
        if (!firstTime)
            firstTime = time;
        const double span = time && firstTime ? *time - *firstTime : 0;
        if (span > kMissingStreamsSpan ||
            (!hasMissingStreams() && ((picture && sound) || span > kFirstTagsSpan)))
            break;
    }
    for (const Packet& packet : ahead_)
        describePicture(*packet);
    return 0;
}

bool StreamReader::hasMissingStreams() const {
    // The streams that the header announces and no tag has brought yet.
    int64_t missing = 0;
    return av_opt_get_int(format_->priv_data, "missing_streams", 0, &missing) >= 0 && missing != 0;
}

void StreamReader::describePicture(const AVPacket& packet) {
    AVCodecParameters& picture = *format_->streams[packet.stream_index]->codecpar;
    if (picture.codec_type != AVMEDIA_TYPE_VIDEO || picture.width > 0)
        return;
    // The stream's parser reads the picture's size and format from the headers, without decoding.
    const Parser parser(av_parser_init(picture.codec_id));
    const CodecContext codec(avcodec_alloc_context3(nullptr));
    if (!parser || !codec || avcodec_parameters_to_context(codec.get(), &picture) < 0)
        return;
    // Each FLV tag holds a whole picture.
    parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    uint8_t* output = nullptr;
    int outputSize = 0;
    av_parser_parse2(parser.get(), codec.get(), &output, &outputSize, packet.data, packet.size, packet.pts,
                     packet.dts, packet.pos);
    if (parser->width <= 0 || parser->height <= 0)
        return;
    picture.width = parser->width;
    picture.height = parser->height;
    picture.format = parser->format;
}

std::optional<double> StreamReader::timeOf(const AVPacket& packet) const {
    const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (stamp == AV_NOPTS_VALUE)
        return std::nullopt;
    return static_cast<double>(stamp) * av_q2d(format_->streams[packet.stream_index]->time_base);
}

double StreamReader::earliestTimeAhead() const {
    std::optional<double> earliest;
    for (const Packet& packet : ahead_) {
        if (const std::optional<double> time = timeOf(*packet); time && (!earliest || *time < *earliest))
            earliest = time;
    }
    return earliest.value_or(0);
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
    if (!ahead_.empty()) {
        av_packet_move_ref(packet, ahead_.front().get());
        ahead_.pop_front();
        return 0;
    }
    readStarted_ = steadyNanoseconds();
    brokeOff_ = false;
    const int result = av_read_frame(format_.get(), packet);
    if (!brokeOff_)
        return result;
    // What came before the break may be a packet cut short.
    av_packet_unref(packet);
    return AVERROR(EAGAIN);
}

bool StreamReader::isAtEnd(int result) const {
    return result == AVERROR_EOF || (result < 0 && format_->pb && avio_feof(format_->pb) && !silent_);
}

QString StreamReader::failureOf(int result) const {
    return silent_ ? "the server went silent" : errorText(result);
}

bool StreamReader::seekTo(double seconds) {
    ahead_.clear();
    // The seek may reconnect, and has the whole of the silence limit for it.
    readStarted_ = steadyNanoseconds();
    brokeOff_ = false;
    const auto stamp = static_cast<int64_t>((seconds + startTime_) * AV_TIME_BASE);
    const bool sought = avformat_seek_file(format_.get(), -1, INT64_MIN, stamp, stamp, 0) >= 0;
    // A read broken off leaves the connection's buffer at an end, with the break as its error; the next
    // read goes on from the new place, or where the seek failed, from the break.
    if (format_->pb && format_->pb->error == AVERROR_EXIT) {
        format_->pb->error = 0;
        format_->pb->eof_reached = 0;
    }
    return sought;
}

void StreamReader::breakOffReadsWhen(std::function<bool()> wanted) {
    // A source that cannot seek would be left at its end by a read broken off.
    if (format_->pb && (format_->pb->seekable & AVIO_SEEKABLE_NORMAL))
        breakOffWanted_ = std::move(wanted);
}

int StreamReader::interrupted(void* self) {
    auto* reader = static_cast<StreamReader*>(self);
    if (reader->closed_)
        return 1;
    if (reader->breakOffWanted_ && reader->breakOffWanted_()) {
        reader->brokeOff_ = true;
        return 1;
    }
    const auto waited = std::chrono::nanoseconds(steadyNanoseconds() - reader->readStarted_);
    if (waited > reader->options_.silenceLimit) {
        reader->silent_ = true;
        return 1;
    }
    return 0;
}

}  // namespace rovane::media
