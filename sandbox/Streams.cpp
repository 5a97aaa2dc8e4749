#include "sandbox/Streams.h"

#include "sandbox/Stopping.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <optional>

namespace sandbox {
namespace {

/// Bumped whenever the recipe below changes, so that old streams are not served.
constexpr const char* kRecipe = "streams-4";
constexpr int kFramesPerSecond = 30;
constexpr int kFlvHeaderBytes = 9 + 4;
constexpr int kTagHeaderBytes = 11;
constexpr int kScriptTag = 18;
constexpr int kAudioTag = 8;
constexpr int kVideoTag = 9;

qint64 tagTime(const char* header) {
    const auto* bytes = reinterpret_cast<const uchar*>(header);
    return (qint64{bytes[4]} << 16 | qint64{bytes[5]} << 8 | bytes[6]) | qint64{bytes[7]} << 24;
}

void setTagTime(QByteArray& tag, qint64 time) {
    tag[4] = static_cast<char>(time >> 16 & 0xff);
    tag[5] = static_cast<char>(time >> 8 & 0xff);
    tag[6] = static_cast<char>(time & 0xff);
    tag[7] = static_cast<char>(time >> 24 & 0xff);
}

bool isSetup(int type, const QByteArray& tag) {
    const auto codec = static_cast<uchar>(tag[kTagHeaderBytes]);
    const auto packetType = static_cast<uchar>(tag[kTagHeaderBytes + 1]);
    if (type == kVideoTag)
        return (codec & 0x0f) == 7 && packetType == 0;
    return type == kAudioTag && (codec >> 4) == 10 && packetType == 0;
}

/// Writes the text to a file that ffmpeg reads, so that no text needs escaping in a filter.
QString textFile(const QString& folder, const QString& text) {
    const QString path =
        QString("%1/%2.txt")
            .arg(folder, QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

}  // namespace

StreamMaker::StreamMaker() : StreamMaker(QDir::temp().filePath(QString("rovane-%1").arg(kRecipe))) {}

QStringList StreamMaker::sourceArguments(const StreamLook& look, std::chrono::seconds length) {
    const int width = look.size.width();
    const int height = look.size.height();
    const int unit = std::min(width, height);
    const QString font = "font=Noto Sans CJK SC:fontcolor=white:shadowcolor=black@0.3:shadowx=1:shadowy=1";
    // A slow lilac-to-blue sweep from corner to corner; room, running time and quality sit together in
    // the middle, clear of the player's bars along the top and the bottom of the picture.
    const int timeSize = unit / 8;
    // A long room title shrinks to keep a margin on a narrow, upright picture.
    const int titleSize = std::min(unit / 15, width * 9 / 10 / std::max<int>(1, look.room.size()));
    const int gap = unit / 22;
    const QString picture = QString(
                                "gradients=s=%1x%2:r=%3:d=%4:speed=0.0004:n=2:%14:x0=0:y0=0:x1=%1:y1=%2,"
                                "drawtext=%5:textfile=%6:fontsize=%7:x=(w-tw)/2:y=(h-%8)/2-%9-th,"
                                "drawtext=%5:textfile=%10:fontsize=%8:x=(w-tw)/2:y=(h-th)/2,"
                                "drawtext=%5:textfile=%11:fontsize=%12:x=(w-tw)/2:y=(h+%8)/2+%9+%13:"
                                "box=1:boxcolor=white@0.25:boxborderw=%13")
                                .arg(width)
                                .arg(height)
                                .arg(kFramesPerSecond)
                                .arg(length.count())
                                .arg(font, textFile(folder_, look.room))
                                .arg(titleSize)
                                .arg(timeSize)
                                .arg(gap)
                                .arg(textFile(folder_, "%{pts:gmtime:0:%H\\:%M\\:%S}"))
                                .arg(textFile(folder_, look.quality))
                                .arg(unit / 20)
                                .arg(unit / 60)
                                .arg(look.colours);
    // A soft two-note chime on every second.
    const QString sound = QString(
                              "aevalsrc=0.2*sin(2*PI*523.25*t)*exp(-7*mod(t\\,1))+"
                              "0.1*sin(2*PI*659.25*t)*exp(-7*mod(t\\,1)):s=44100:d=%1")
                              .arg(length.count());
    const int keyInterval = kFramesPerSecond * static_cast<int>(kSegment.count());
    return {"-v",
            "error",
            "-y",
            "-f",
            "lavfi",
            "-i",
            picture,
            "-f",
            "lavfi",
            "-i",
            sound,
            "-c:v",
            "libx264",
            "-preset",
            "veryfast",
            "-pix_fmt",
            "yuv420p",
            "-b:v",
            QString("%1k").arg(look.kilobits),
            "-g",
            QString::number(keyInterval),
            "-keyint_min",
            QString::number(keyInterval),
            "-sc_threshold",
            "0",
            "-b:a",
            "96k"};
}

QString StreamMaker::liveLoop(const StreamLook& look) {
    const QString name =
        QString("live-%1-%2-%3x%4.flv")
            .arg(QCryptographicHash::hash(look.room.toUtf8(), QCryptographicHash::Md5).toHex(),
                 QCryptographicHash::hash(look.quality.toUtf8(), QCryptographicHash::Md5).toHex())
            .arg(look.size.width())
            .arg(look.size.height());
    return make(name, [&](const QString& output) {
        return sourceArguments(look, kLoop) +
               QStringList{"-c:a", "aac", "-flvflags", "no_duration_filesize", "-f", "flv", output};
    });
}

QString StreamMaker::liveSegments(const StreamLook& look) {
    const QString loop = liveLoop(look);
    if (loop.isEmpty())
        return {};
    const QString folder = loop.chopped(4) + "-hls";
    const QString playlist = make(QFileInfo(folder).fileName() + "/all.m3u8", [&](const QString& output) {
        const QString temporary = QFileInfo(output).path();
        return QStringList{"-v",
                           "error",
                           "-y",
                           "-i",
                           loop,
                           "-c",
                           "copy",
                           "-f",
                           "hls",
                           "-hls_time",
                           QString::number(kSegment.count()),
                           "-hls_list_size",
                           "0",
                           "-hls_segment_filename",
                           temporary + "/%d.ts",
                           output};
    });
    return playlist.isEmpty() ? QString() : folder;
}

QString StreamMaker::recording(const StreamLook& look, const QString& container) {
    const QString name =
        QString("video-%1-%2x%3-%4.%5")
            .arg(QCryptographicHash::hash(look.room.toUtf8(), QCryptographicHash::Md5).toHex())
            .arg(look.size.width())
            .arg(look.size.height())
            .arg(look.audioCodec.isEmpty() ? "silent" : look.audioCodec, container);
    return make(name, [&](const QString& output) {
        QStringList arguments = sourceArguments(look, kRecording);
        arguments += look.audioCodec.isEmpty() ? QStringList{"-an"} : QStringList{"-c:a", look.audioCodec};
        if (container == "mp4")
            arguments += {"-movflags", "+faststart"};
        return arguments + QStringList{"-f", container, output};
    });
}

QString StreamMaker::clip(const StreamLook& look, std::chrono::seconds length) {
    const QString name =
        QString("clip-%1-%2x%3-%4s.mp4")
            .arg(QCryptographicHash::hash((look.room + look.colours).toUtf8(), QCryptographicHash::Md5)
                     .toHex())
            .arg(look.size.width())
            .arg(look.size.height())
            .arg(length.count());
    return make(name, [&](const QString& output) {
        return sourceArguments(look, length) +
               QStringList{"-c:a", "aac", "-movflags", "+faststart", "-f", "mp4", output};
    });
}

QString StreamMaker::make(const QString& name,
                          const std::function<QStringList(const QString& output)>& arguments) {
    std::shared_ptr<std::mutex> making;
    {
        const std::lock_guard lock(mutex_);
        std::shared_ptr<std::mutex>& kept = making_[name];
        if (!kept)
            kept = std::make_shared<std::mutex>();
        making = kept;
    }
    const std::lock_guard lock(*making);
    const QString path = QDir(folder_).filePath(name);
    if (QFileInfo::exists(path))
        return path;
    // Made aside and then moved in, so that another sandbox never reads half a stream.
    const bool intoFolder = name.contains('/');
    const QString made = intoFolder ? QFileInfo(path).path() : path;
    const QString aside = QString("%1.making-%2").arg(made).arg(QCoreApplication::applicationPid());
    const QString output = intoFolder ? aside + "/" + QFileInfo(path).fileName() : aside;
    QDir().mkpath(intoFolder ? aside : folder_);
    QProcess ffmpeg;
    // The thread that starts it waits for it, so it dies only with this program.
    ffmpeg.setChildProcessModifier(diesWithThisProgram());
    ffmpeg.start("ffmpeg", arguments(output));
    const bool finished =
        ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
    if (!finished)
        qWarning("Making a stream failed: %s", ffmpeg.readAllStandardError().constData());
    if (!finished || !QDir().rename(aside, made)) {
        QDir(aside).removeRecursively();
        QFile::remove(aside);
    }
    return QFileInfo::exists(path) ? path : QString();
}

QByteArray StreamMaker::bytesOf(const QString& path) {
    std::lock_guard lock(mutex_);
    auto found = bytes_.find(path);
    if (found == bytes_.end()) {
        QFile file(path);
        found = bytes_.emplace(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).first;
    }
    return found->second;
}

std::optional<FlvLoop> FlvLoop::read(const QByteArray& file, qint64 loopMilliseconds) {
    if (!file.startsWith("FLV") || file.size() < kFlvHeaderBytes)
        return std::nullopt;
    FlvLoop loop;
    loop.header_ = file.left(kFlvHeaderBytes);
    loop.loopMilliseconds_ = loopMilliseconds;
    for (qsizetype at = kFlvHeaderBytes; at + kTagHeaderBytes <= file.size();) {
        const auto* header = reinterpret_cast<const uchar*>(file.constData() + at);
        const qsizetype size = qsizetype{header[1]} << 16 | qsizetype{header[2]} << 8 | header[3];
        const qsizetype whole = kTagHeaderBytes + size + 4;
        if (at + whole > file.size() || size < 2)
            break;
        Tag tag{
            .bytes = file.mid(at, whole), .type = header[0] & 0x1f, .time = tagTime(file.constData() + at)};
        tag.keyFrame = tag.type == kVideoTag && (static_cast<uchar>(tag.bytes[kTagHeaderBytes]) >> 4) == 1;
        if (tag.type == kScriptTag || isSetup(tag.type, tag.bytes))
            loop.setup_.push_back(std::move(tag));
        else
            loop.tags_.push_back(std::move(tag));
        at += whole;
    }
    if (loop.tags_.empty())
        return std::nullopt;
    return loop;
}

QByteArray FlvLoop::opening(bool audioOnly) const {
    QByteArray bytes = header_;
    if (audioOnly)
        bytes[4] = 0x04;  // the header's flags: sound only
    for (const Tag& tag : setup_) {
        if (!(audioOnly && tag.type == kVideoTag)) {
            QByteArray copy = tag.bytes;
            setTagTime(copy, 0);
            bytes += copy;
        }
    }
    return bytes;
}

QByteArray FlvLoop::setups(qint64 time) const {
    QByteArray bytes;
    for (const Tag& tag : setup_) {
        if (tag.type != kScriptTag) {
            QByteArray copy = tag.bytes;
            setTagTime(copy, time);
            bytes += copy;
        }
    }
    return bytes;
}

FlvLoop::Cursor::Cursor(const FlvLoop& loop, qint64 liveTime, bool audioOnly, qint64 firstTime)
    : loop_(loop), audioOnly_(audioOnly), round_(liveTime / loop.loopMilliseconds_), firstTime_(firstTime) {
    const qint64 within = liveTime % loop.loopMilliseconds_;
    for (size_t index = 0; index < loop.tags_.size(); ++index) {
        if (loop.tags_[index].time > within)
            break;
        if (loop.tags_[index].keyFrame || (audioOnly && loop.tags_[index].type == kAudioTag))
            index_ = index;
    }
    startTime_ = round_ * loop.loopMilliseconds_ + loop.tags_[index_].time;
}

std::pair<QByteArray, qint64> FlvLoop::Cursor::next() {
    for (;;) {
        if (index_ == loop_.tags_.size()) {
            index_ = 0;
            ++round_;
        }
        const Tag& tag = loop_.tags_[index_++];
        if (audioOnly_ && tag.type != kAudioTag)
            continue;
        const qint64 due = round_ * loop_.loopMilliseconds_ + tag.time;
        QByteArray bytes = tag.bytes;
        setTagTime(bytes, due - startTime_ + firstTime_);
        return {bytes, due};
    }
}

QByteArray livePlaylist(std::chrono::milliseconds liveTime) {
    constexpr qint64 kShown = 3;
    const qint64 segments = StreamMaker::kLoop / StreamMaker::kSegment;
    const qint64 current = liveTime / StreamMaker::kSegment;
    const qint64 first = std::max<qint64>(0, current - kShown + 1);
    QByteArray text = "#EXTM3U\n#EXT-X-VERSION:3\n";
    text += QString("#EXT-X-TARGETDURATION:%1\n").arg(StreamMaker::kSegment.count()).toUtf8();
    text += QString("#EXT-X-MEDIA-SEQUENCE:%1\n").arg(first).toUtf8();
    text += QString("#EXT-X-DISCONTINUITY-SEQUENCE:%1\n").arg(first / segments).toUtf8();
    for (qint64 segment = first; segment <= current; ++segment) {
        if (segment > first && segment % segments == 0)
            text += "#EXT-X-DISCONTINUITY\n";
        text += QString("#EXTINF:%1.000,\n%2.ts\n").arg(StreamMaker::kSegment.count()).arg(segment).toUtf8();
    }
    return text;
}

}  // namespace sandbox
