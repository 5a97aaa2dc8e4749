#include "sandbox/ChatServer.h"
#include "sandbox/DemoData.h"
#include "sandbox/Streams.h"
#include "sandbox/routes/Routes.h"

#include <QCryptographicHash>

#include <httplib.h>
extern "C" {
#include <librtmp/rtmp.h>
}

#include <regex>
#include <thread>

namespace sandbox {
namespace {

using std::chrono::milliseconds;

/// The CDNs of the line table: FLV over HTTP, HLS and RTMP.
constexpr const char* kFlvCdn = "11";
constexpr const char* kHlsCdn = "12";
constexpr const char* kRtmpCdn = "13";
/// By quality slot: the address suffix of the quality, its name and its landscape size.
struct Quality {
    const char* group;
    const char* name;
    QSize size;
    int kilobits;
};
constexpr std::array kQualities{
    Quality{"", "原画", {1280, 720}, 2500},
    Quality{"_super", "超清", {960, 540}, 1500},
    Quality{"_high", "高清", {640, 360}, 800},
    Quality{"_normal", "标清", {480, 270}, 400},
};
/// What a line answers while it is overloaded.
constexpr int kUnavailable = 503;
/// How finely a paced stream waits for its next tag.
constexpr milliseconds kPacing{20};
/// The paths that the players ask for: a room, its quality, and for a recording its number and container.
constexpr const char* kLiveFlvPath = R"(/live/(\d+)_live(_[a-z]+)?\.flv)";
constexpr const char* kLivePlaylistPath = R"(/hls/(\d+)_live(_[a-z]+)?/index\.m3u8)";
constexpr const char* kSegmentPath = R"(/hls/(\d+)_live(_[a-z]+)?/(\d+)\.ts)";
constexpr const char* kRecordingPath = R"(/video/(\d+)_(\d+)\.(mp4|flv))";

/// The video ad's clip, and the clips of a broken ad server: one that no player decodes, and one that
/// never ends.
constexpr const char* kAdClipPath = "/ads/clip.mp4";
constexpr const char* kAdUndecodablePath = "/ads/undecodable.mp4";
constexpr const char* kAdEndlessPath = "/ads/endless.flv";
const StreamLook kAdLook{
    .room = "洛凡 · 春季新品", .quality = "广告", .size = {640, 360}, .colours = "c0=0xFFB340:c1=0xF2542D"};

QString signingKey(const QString& cdn) {
    return QString("rovane-line-%1").arg(cdn);
}

/// What the stream routes know of a room; they run off the main thread, away from the world.
struct RoomLook {
    QString title;
    bool portrait = false;
};

struct StreamState {
    StreamMaker maker;
    int firstQuality = 2;
    std::map<int, RoomLook> rooms;
    std::chrono::steady_clock::time_point epoch = std::chrono::steady_clock::now();
    std::mutex mutex;
    std::map<QString, std::shared_ptr<const FlvLoop>> loops;
    /// The rooms whose anchor broadcasts to the ingest, with the address it plays that at.
    std::map<int, QString> relays;

    milliseconds liveTime() const {
        return std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - epoch);
    }
};

std::optional<StreamLook> lookOf(const StreamState& state, const std::string& room,
                                 const std::string& group) {
    const auto found = state.rooms.find(std::stoi(room));
    const auto quality = std::ranges::find(kQualities, QString::fromStdString(group), &Quality::group);
    if (found == state.rooms.end() || quality == kQualities.end())
        return std::nullopt;
    const QSize size = found->second.portrait ? quality->size.transposed() : quality->size;
    return StreamLook{
        .room = found->second.title, .quality = quality->name, .size = size, .kilobits = quality->kilobits};
}

/// A recording of a room is the room's picture at the high quality, marked with the recording's number.
std::optional<StreamLook> recordingLook(const StreamState& state, const std::string& room,
                                        const std::string& number, const QString& container) {
    std::optional<StreamLook> look = lookOf(state, room, "_high");
    if (look) {
        look->room += QString(" · 录像 %1").arg(QString::fromStdString(number));
        look->quality = "回放";
        look->audioCodec = container == "flv" ? "libmp3lame" : "aac";
    }
    return look;
}

/// A stream address carries `t` and `sign`: the MD5 of the CDN's key, the address's path and `t`.
bool isSigned(const httplib::Request& in, const QString& cdn) {
    const QString time = QString::fromStdString(in.get_param_value("t"));
    const QByteArray expected =
        QCryptographicHash::hash((signingKey(cdn) + QString::fromStdString(in.path) + time).toUtf8(),
                                 QCryptographicHash::Md5)
            .toHex();
    return !time.isEmpty() && in.get_param_value("sign") == expected.toStdString();
}

QString signedAddress(const QString& base, const QString& path, const QString& cdn) {
    const QString time = QString::number(QDateTime::currentSecsSinceEpoch());
    const QByteArray sign =
        QCryptographicHash::hash((signingKey(cdn) + path + time).toUtf8(), QCryptographicHash::Md5).toHex();
    return QString("%1%2?t=%3&sign=%4").arg(base, path, time, QString::fromLatin1(sign));
}

void refuse(httplib::Response& out, int status) {
    out.status = status;
    out.set_content("", "text/plain");
}

/// Plays a stream of the ingest, as the FLV bytes that librtmp turns it into.
class RtmpPull {
public:
    explicit RtmpPull(const QString& address) : address_((address + " live=1 timeout=10").toUtf8()) {
        RTMP_Init(&rtmp_);
        opened_ = RTMP_SetupURL(&rtmp_, address_.data()) && RTMP_Connect(&rtmp_, nullptr) &&
                  RTMP_ConnectStream(&rtmp_, 0);
    }
    ~RtmpPull() { RTMP_Close(&rtmp_); }
    Q_DISABLE_COPY_MOVE(RtmpPull)

    /// What came; nothing once the stream has ended.
    QByteArray read() {
        QByteArray bytes(kChunk, Qt::Uninitialized);
        const int size = opened_ ? RTMP_Read(&rtmp_, bytes.data(), kChunk) : 0;
        bytes.truncate(std::max(size, 0));
        return bytes;
    }

private:
    static constexpr int kChunk = 64 * 1024;
    // librtmp edits the address in place while it reads it.
    QByteArray address_;
    RTMP rtmp_{};
    bool opened_ = false;
};

void relayLiveFlv(const QString& address, const Server& server, httplib::Response& out) {
    auto pull = std::make_shared<RtmpPull>(address);
    out.set_chunked_content_provider("video/x-flv", [pull, &server](size_t, httplib::DataSink& sink) {
        const QByteArray bytes = server.isStopping() || server.cutsStream() ? QByteArray() : pull->read();
        return !bytes.isEmpty() && sink.write(bytes.constData(), static_cast<size_t>(bytes.size()));
    });
}

/// The loop made for that look, live: it never ends.
void serveLoop(StreamState& state, const Server& server, const StreamLook& look, bool audioOnly,
               httplib::Response& out) {
    const QString path = state.maker.liveLoop(look);
    std::shared_ptr<const FlvLoop> loop;
    {
        std::lock_guard lock(state.mutex);
        auto& kept = state.loops[path];
        if (!kept && !path.isEmpty()) {
            if (std::optional<FlvLoop> read =
                    FlvLoop::read(state.maker.bytesOf(path), milliseconds(StreamMaker::kLoop).count()))
                kept = std::make_shared<const FlvLoop>(std::move(*read));
        }
        loop = kept;
    }
    if (!loop)
        return refuse(out, 500);
    auto cursor = std::make_shared<FlvLoop::Cursor>(*loop, state.liveTime().count(), audioOnly);
    auto opening = std::make_shared<QByteArray>(loop->opening(audioOnly));
    out.set_chunked_content_provider(
        "video/x-flv", [&state, &server, loop, cursor, opening](size_t, httplib::DataSink& sink) {
            if (!opening->isEmpty()) {
                const bool written = sink.write(opening->constData(), static_cast<size_t>(opening->size()));
                opening->clear();
                return written;
            }
            if (server.cutsStream())
                return false;
            const auto [tag, due] = cursor->next();
            // Paced as a live stream is: what lies before the live point goes at once, the rest on time.
            while (state.liveTime().count() < due) {
                if (server.isStopping())
                    return false;
                std::this_thread::sleep_for(std::min(kPacing, milliseconds(due - state.liveTime().count())));
            }
            return sink.write(tag.constData(), static_cast<size_t>(tag.size()));
        });
}

void serveLiveFlv(StreamState& state, const Server& server, const httplib::Request& in,
                  httplib::Response& out) {
    QString relay;
    {
        std::lock_guard lock(state.mutex);
        relay = state.relays[std::stoi(in.matches[1])];
    }
    if (!relay.isEmpty()) {
        if (!isSigned(in, kFlvCdn))
            return refuse(out, 403);
        return relayLiveFlv(relay, server, out);
    }
    const std::optional<StreamLook> look = lookOf(state, in.matches[1], in.matches[2]);
    if (!look)
        return refuse(out, 404);
    if (!isSigned(in, kFlvCdn))
        return refuse(out, 403);
    serveLoop(state, server, *look, in.get_param_value("only-audio") == "1", out);
}

void serveLivePlaylist(StreamState& state, const Server& server, const httplib::Request& in,
                       httplib::Response& out) {
    if (server.cutsStream())
        return refuse(out, kUnavailable);
    const std::optional<StreamLook> look = lookOf(state, in.matches[1], in.matches[2]);
    if (!look)
        return refuse(out, 404);
    if (!isSigned(in, kHlsCdn))
        return refuse(out, 403);
    if (state.maker.liveSegments(*look).isEmpty())
        return refuse(out, 500);
    out.set_content(livePlaylist(state.liveTime()).toStdString(), "application/vnd.apple.mpegurl");
}

void serveSegment(StreamState& state, const Server& server, const httplib::Request& in,
                  httplib::Response& out) {
    if (server.cutsStream())
        return refuse(out, kUnavailable);
    const std::optional<StreamLook> look = lookOf(state, in.matches[1], in.matches[2]);
    const QString folder = look ? state.maker.liveSegments(*look) : QString();
    if (folder.isEmpty())
        return refuse(out, 404);
    const qint64 segments = StreamMaker::kLoop / StreamMaker::kSegment;
    const QString file = QString("%1/%2.ts").arg(folder).arg(std::stoll(in.matches[3]) % segments);
    const QByteArray bytes = state.maker.bytesOf(file);
    if (bytes.isEmpty())
        return refuse(out, 404);
    out.set_content(bytes.toStdString(), "video/mp2t");
}

/// A recording is "room_number.mp4", or ".flv" with MP3 sound. Ranges are answered, so it can be sought in.
void serveRecording(StreamState& state, const Server& server, const httplib::Request& in,
                    httplib::Response& out) {
    if (server.cutsStream())
        return refuse(out, kUnavailable);
    const QString container = QString::fromStdString(in.matches[3]);
    const std::optional<StreamLook> look = recordingLook(state, in.matches[1], in.matches[2], container);
    if (!look)
        return refuse(out, 404);
    const QByteArray bytes = state.maker.bytesOf(state.maker.recording(*look, container));
    if (bytes.isEmpty())
        return refuse(out, 500);
    out.set_content(bytes.toStdString(), container == "flv" ? "video/x-flv" : "video/mp4");
}

void serveAdClip(StreamState& state, httplib::Response& out) {
    const QByteArray bytes = state.maker.bytesOf(state.maker.clip(kAdLook, kVideoAdLength));
    if (bytes.isEmpty())
        return refuse(out, 500);
    out.set_content(bytes.toStdString(), "video/mp4");
}

/// The ad tag: its `variant` picks a good ad ("clip", also when left out), "missing" (404), "garbage",
/// "undecodable" or "endless".
Response answerAdTag(const QString& base, const Request& in) {
    const QString variant = in.value("variant");
    const auto adOf = [&base](const char* path) {
        return QJsonDocument(QJsonObject{{"clip", base + path}, {"seconds", int(kVideoAdLength.count())}})
            .toJson(QJsonDocument::Compact);
    };
    Response out;
    if (variant == "missing") {
        out.status = 404;
        out.body = "no ad";
    } else if (variant == "garbage") {
        out.contentType = "text/html";
        out.body = "<html>\x01\x02 not an ad";
    } else if (variant == "undecodable") {
        out.body = adOf(kAdUndecodablePath);
    } else if (variant == "endless") {
        out.body = adOf(kAdEndlessPath);
    } else {
        out.body = adOf(kAdClipPath);
    }
    return out;
}

void addAdRoutes(Sandbox& sandbox, StreamState& state) {
    Server& server = sandbox.server;
    server.stream(kAdClipPath,
                  [&state](const httplib::Request&, httplib::Response& out) { serveAdClip(state, out); });
    server.stream(kAdUndecodablePath, [](const httplib::Request&, httplib::Response& out) {
        out.set_content(std::string(64 * 1024, '\x5a'), "video/mp4");
    });
    server.stream(kAdEndlessPath, [&state, &server](const httplib::Request&, httplib::Response& out) {
        serveLoop(state, server, kAdLook, false, out);
    });
    server.get("ads/tag",
               [base = sandbox.world.baseUrl](const Request& in) { return answerAdTag(base, in); });
}

QJsonObject cdnsOf(const Room& room, int firstQuality) {
    QJsonArray line;
    QJsonArray hlsLine;
    QJsonArray names;
    for (int slot = 0; slot < static_cast<int>(kQualities.size()); ++slot) {
        // Phone broadcasts come in the two smaller qualities only.
        const bool offered = !room.portrait || slot >= 2;
        line.append(offered ? kFlvCdn : "0");
        hlsLine.append(offered ? kHlsCdn : "0");
        names.append(kQualities[slot].name);
    }
    QJsonArray rules;
    for (const char* cdn : {kFlvCdn, kHlsCdn, kRtmpCdn})
        rules.append(QJsonObject{{"cdn", cdn}, {"key", signingKey(cdn)}});
    return {{"vid", room.videoId()},
            {"cdns", kFlvCdn},
            {"rate", QString::number(firstQuality)},
            {"lines", QJsonArray{line, hlsLine}},
            {"lineNames", QJsonArray{"主线", "备用线"}},
            {"rateNames", names},
            {"trules", rules}};
}

}  // namespace

bool makeStream(Sandbox& sandbox, const QString& path) {
    auto& state = sandbox.part<StreamState>();
    const std::string text = path.toStdString();
    std::smatch matches;
    if (std::regex_match(text, matches, std::regex(kLiveFlvPath))) {
        const std::optional<StreamLook> look = lookOf(state, matches[1], matches[2]);
        return look && !state.maker.liveLoop(*look).isEmpty();
    }
    if (std::regex_match(text, matches, std::regex(kLivePlaylistPath))) {
        const std::optional<StreamLook> look = lookOf(state, matches[1], matches[2]);
        return look && !state.maker.liveSegments(*look).isEmpty();
    }
    if (path == kAdClipPath)
        return !state.maker.clip(kAdLook, kVideoAdLength).isEmpty();
    if (path == kAdEndlessPath)
        return !state.maker.liveLoop(kAdLook).isEmpty();
    if (std::regex_match(text, matches, std::regex(kRecordingPath))) {
        const QString container = QString::fromStdString(matches[3]);
        const std::optional<StreamLook> look = recordingLook(state, matches[1], matches[2], container);
        return look && !state.maker.recording(*look, container).isEmpty();
    }
    return false;
}

QString videoAdTag(Sandbox& sandbox, const QString& variant) {
    return sandbox.world.baseUrl +
           "/ads/tag?room=[roomId]&device=[device]&kind=[tid]&ref=[referrer_url]&variant=" + variant;
}

void orderVideoAd(Sandbox& sandbox, int roomId, const QString& kind, int delay, const QString& variant) {
    sandbox.part<ChatServer>().push(
        roomId,
        {{"cmdid", "startad"}, {"url", videoAdTag(sandbox, variant)}, {"tid", kind}, {"delaytime", delay}});
}

/// Now and then an ad of the countdown kind in the demo game room, for a person to see.
struct DemoVideoAds {
    static constexpr std::chrono::seconds kEvery{90};
    static constexpr int kCountdown = 5;
    rovane::Timer timer;
};

void runDemoVideoAds(Sandbox& sandbox) {
    sandbox.part<DemoVideoAds>().timer.startRepeating(DemoVideoAds::kEvery, [&sandbox] {
        orderVideoAd(sandbox, kGameRoom, "B", DemoVideoAds::kCountdown);
    });
}

void orderVideoAdsEvery(Sandbox& sandbox, std::chrono::seconds every) {
    sandbox.part<DemoVideoAds>().timer.startRepeating(every, [&sandbox] {
        for (const Room& room : sandbox.world.rooms)
            orderVideoAd(sandbox, room.id, "A");
    });
}

void relayRoomStream(Sandbox& sandbox, int roomId, const QString& rtmpAddress) {
    auto& state = sandbox.part<StreamState>();
    std::lock_guard lock(state.mutex);
    state.relays[roomId] = rtmpAddress;
}

void setFirstQuality(Sandbox& sandbox, int slot) {
    sandbox.part<StreamState>().firstQuality = std::clamp(slot, 0, int(kQualities.size()) - 1);
}

void addStreamRoutes(Sandbox& sandbox) {
    auto& state = sandbox.part<StreamState>();
    for (const Room& room : sandbox.world.rooms)
        state.rooms[room.id] = {.title = room.title, .portrait = room.portrait};
    Server& server = sandbox.server;
    server.stream(kLiveFlvPath, [&state, &server](const httplib::Request& in, httplib::Response& out) {
        serveLiveFlv(state, server, in, out);
    });
    server.stream(kLivePlaylistPath, [&state, &server](const httplib::Request& in, httplib::Response& out) {
        serveLivePlaylist(state, server, in, out);
    });
    server.stream(kSegmentPath, [&state, &server](const httplib::Request& in, httplib::Response& out) {
        serveSegment(state, server, in, out);
    });
    server.stream(kRecordingPath, [&state, &server](const httplib::Request& in, httplib::Response& out) {
        serveRecording(state, server, in, out);
    });
    addAdRoutes(sandbox, state);

    const QString base = sandbox.world.baseUrl;
    sandbox.clientSettings["streamBaseUrl"] = base;
    // A list's preload line names its CDN but carries no key: the client signs it with the setting's.
    sandbox.clientSettings["streamSignKey"] = signingKey(kFlvCdn);
    sandbox.world.decorateItems([](const Room&, QJsonObject& item) {
        item["line"] = QString(QJsonDocument(QJsonObject{{"cdns", kFlvCdn}, {"rate", kFlvCdn}})
                                   .toJson(QJsonDocument::Compact)
                                   .toBase64());
    });
    sandbox.world.decorateInfos([base, &state](const Room& room, QJsonObject& info) {
        const QString hls =
            signedAddress(base, QString("/hls/%1_high/index.m3u8").arg(room.videoId()), kHlsCdn);
        // Beside what other parts of the sandbox put there, such as the chat servers.
        QJsonObject flashvars = info["flashvars"].toObject();
        flashvars["cdns"] = packed(cdnsOf(room, state.firstQuality));
        flashvars["VideoLevels"] = packed(QJsonObject{{"streamUrl", hls}});
        info["flashvars"] = flashvars;
    });
    sandbox.server.get("static/v2.1/cdn/ips.json", [](const Request&) {
        const QJsonArray loopback{"127.0.0.1"};
        return ok(QJsonObject{{kFlvCdn, loopback}, {kHlsCdn, loopback}, {kRtmpCdn, loopback}});
    });
}

}  // namespace sandbox
