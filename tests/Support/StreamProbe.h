#pragma once

#include <QImage>
#include <QJsonObject>

#include <map>

namespace rovane {

/// What ffprobe finds in a stream, by codec type: "video" and "audio".
std::map<QString, QJsonObject> probeStreams(const QString& address);

/// The mean of the red less the blue over a picture: warm pictures are above 0, cold ones below. The
/// synthetic front camera's picture is warm, the back one's cold.
double warmth(const QImage& picture);

}  // namespace rovane
