#include "Activity/Model/ViewerGuard.h"

#include "App/State/RVSession.h"
#include "Room/Model/LiveTool.h"

namespace rovane {

void ViewerGuard::load(const QString& roomId, Owner owner) {
    if (!RVSession::shared().isLogin())
        return;
    LiveTool::userGuardStatus(roomId, {.owner = owner, .success = [this](const Json& reply) {
                                           guard_ = RVUserGuardModel::fromJson(reply["data"]);
                                       }});
}

}  // namespace rovane
