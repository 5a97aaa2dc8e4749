#include "Player/Model/RVPlayVideoTool.h"

#include "App/State/RVDBManager.h"

namespace rovane {

void RVPlayVideoTool::putVideoId(const QString& videoId, double seconds) {
    RVDBManager::shared().putDict(QJsonObject{{"time", seconds}}, videoId, Table::PlayVideoHistory);
}

double RVPlayVideoTool::getTimeByVideoId(const QString& videoId) {
    return RVDBManager::shared().getObjectById(videoId, Table::PlayVideoHistory)["time"].safeFloat();
}

}  // namespace rovane
