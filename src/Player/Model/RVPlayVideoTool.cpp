#include "Player/Model/RVPlayVideoTool.h"

#include "App/State/StoredRecords.h"

namespace rovane {
namespace {

/// By the video's id, the seconds under "time".
constexpr RecordTable kPositions{Table::PlayVideoHistory};

}  // namespace

void RVPlayVideoTool::putVideoId(const QString& videoId, double seconds) {
    kPositions.put(videoId, QJsonObject{{"time", seconds}});
}

double RVPlayVideoTool::getTimeByVideoId(const QString& videoId) {
    return kPositions.find(videoId)["time"].safeFloat();
}

}  // namespace rovane
