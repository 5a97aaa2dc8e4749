#include "Room/View/RoomPageLife.h"

#include "Activity/Model/RVTaskModel.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Platform/Device.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomChatReceiver.h"
#include "Ui/Page.h"

namespace rovane {

const RoomPageLife::Kind RoomPageLife::gameRoom{
    .statisticsName = "游戏直播间",
    .sharing = &RoomSharing::gameRoom,
    .adKinds = "ABC",
    .adPagesInSheet = true,
};

const RoomPageLife::Kind RoomPageLife::portraitRoom{
    .statisticsName = "美拍直播间",
    .sharing = &RoomSharing::portraitRoom,
    .adKinds = "AB",
    .adPagesInSheet = false,
};

RoomPageLife::RoomPageLife(Page& page, const Kind& kind, RoomSession& session, RoomChatReceiver& chat,
                           AdStream& stream)
    : page_(page),
      kind_(kind),
      session_(session),
      chat_(chat),
      sharing_(page, kind.sharing()),
      videoAds_({.kinds = kind.adKinds,
                 .over = page,
                 .session = session,
                 .stream = stream,
                 .pagesInSheet = kind.adPagesInSheet}) {
    connect(&chat, &RoomChatReceiver::listeningBegan, &videoAds_, &RoomVideoAds::listen);
}

void RoomPageLife::follow() {
    Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, [this] { emit viewerChanged(true); });
    connect(&notifications, &Notifications::userSignOut, this, [this] { emit viewerChanged(false); });
    Device& device = Device::shared();
    connect(&device, &Device::enteredBackground, this, &RoomPageLife::wentToBackground);
    connect(&device, &Device::enteredForeground, this, [this] {
        chat_.listen();
        emit cameBack();
    });
}

void RoomPageLife::appeared() {
    RVStatTool::trackPageBegin(kind_.statisticsName);
    sharing_.setWatchesScreenshots(true);
}

void RoomPageLife::disappeared() {
    RVStatTool::trackPageEnd(kind_.statisticsName);
    sharing_.setWatchesScreenshots(false);
}

void RoomPageLife::leave(std::optional<RoomHandOver> toMiniPlayer, const Action& left) {
    if (session_.hasLeft())
        return;
    videoAds_.leave();
    session_.leave(std::move(toMiniPlayer));
    callIfSet(left);
    page_.leave();
    // What was watched here may have moved a task on.
    RVTaskModel::updateAllMisstions();
}

}  // namespace rovane
