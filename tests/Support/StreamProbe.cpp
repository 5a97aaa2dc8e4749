#include "Support/StreamProbe.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace rovane {
namespace {

// These bound only a probe that fails: a loaded machine's publisher can take long to give the probe the
// seconds of stream it reads, and the probe's silence limit must outlast that. A probe that joins the live
// stream between two key frames hears the sound at once and sees no picture until the next key frame,
// which a starved encoder makes many seconds later: by default the probe gives up on the picture after
// five seconds of sound and finds a stream without video.
constexpr int kPatience = 120'000;
constexpr const char* kSilenceMicroseconds = "60000000";
constexpr const char* kAnalysisMicroseconds = "60000000";
constexpr int kStep = 8;

}  // namespace

std::map<QString, QJsonObject> probeStreams(const QString& address) {
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-rw_timeout", kSilenceMicroseconds, "-analyzeduration",
                              kAnalysisMicroseconds, "-show_streams", "-of", "json", address});
    if (!ffprobe.waitForFinished(kPatience) || ffprobe.exitCode() != 0)
        qWarning().noquote() << "ffprobe found no streams at" << address << ffprobe.readAllStandardError();
    std::map<QString, QJsonObject> streams;
    for (const QJsonValue& stream :
         QJsonDocument::fromJson(ffprobe.readAllStandardOutput())["streams"].toArray())
        streams[stream["codec_type"].toString()] = stream.toObject();
    return streams;
}

double warmth(const QImage& picture) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < picture.height(); y += kStep) {
        for (int x = 0; x < picture.width(); x += kStep, ++count) {
            const QColor colour = picture.pixelColor(x, y);
            sum += colour.red() - colour.blue();
        }
    }
    return count ? sum / count : 0;
}

}  // namespace rovane
