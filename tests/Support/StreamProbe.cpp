#include "Support/StreamProbe.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace rovane {
namespace {

constexpr int kPatience = 30'000;
constexpr int kStep = 8;

}  // namespace

std::map<QString, QJsonObject> probeStreams(const QString& address) {
    QProcess ffprobe;
    ffprobe.start("ffprobe",
                  {"-v", "error", "-rw_timeout", "10000000", "-show_streams", "-of", "json", address});
    ffprobe.waitForFinished(kPatience);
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
