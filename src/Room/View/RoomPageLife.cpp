#include "Room/View/RoomPageLife.h"

#include "Activity/Model/RVTaskModel.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Platform/Device.h"
#include "Room/Model/RoomChatListener.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomSharing.h"
#include "Room/View/RoomVideoAds.h"

namespace rovane {

void RoomPageLife::follow() {
    Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, [this] { page_.viewerChanged(true); });
    connect(&notifications, &Notifications::userSignOut, this, [this] { page_.viewerChanged(false); });
    Device& device = Device::shared();
    connect(&device, &Device::enteredBackground, this, [this] { page_.wentToBackground(); });
    connect(&device, &Device::enteredForeground, this, [this] {
        page_.chat.listen();
        page_.cameBack();
    });
}

void RoomPageLife::appeared() const {
    RVStatTool::trackPageBegin(page_.statisticsName);
    page_.sharing.setWatchesScreenshots(true);
}

void RoomPageLife::disappeared() const {
    RVStatTool::trackPageEnd(page_.statisticsName);
    page_.sharing.setWatchesScreenshots(false);
}

void RoomPageLife::leave(std::optional<RoomHandOver> toMiniPlayer, const Action& left) {
    if (page_.session.hasLeft())
        return;
    page_.videoAds.leave();
    page_.session.leave(std::move(toMiniPlayer));
    callIfSet(left);
    page_.close();
    // What was watched here may have moved a task on.
    RVTaskModel::updateAllMisstions();
}

}  // namespace rovane
