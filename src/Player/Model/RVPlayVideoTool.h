#pragma once

#include <QString>

namespace rovane {

/// Where each recorded video was left.
namespace RVPlayVideoTool {

void putVideoId(const QString& videoId, double seconds);
/// 0 when none was kept.
double getTimeByVideoId(const QString& videoId);

}  // namespace RVPlayVideoTool

}  // namespace rovane
