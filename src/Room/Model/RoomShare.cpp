#include "Room/Model/RoomShare.h"

#include "App/State/RVAPIConfig.h"
#include "Records/Text.h"

namespace rovane {

RVShareContent shareContentWithType(const RVRoomInfo& room, RoomShareKind kind) {
    const QString site = RVAPIConfig::shared().baseUrl();
    RVShareContent content;
    switch (kind) {
    case RoomShareKind::PortraitRoom:
        content.title = "丑的人都在睡觉，只有美的在看直播";
        [[fallthrough]];
    case RoomShareKind::GameRoom:
        content.content = room.nickname + "正在直播，快来围观";
        content.url = site + '/' + room.code;
        break;
    case RoomShareKind::StartOfBroadcast:
    case RoomShareKind::TryLive:
    case RoomShareKind::TryLiveAnchor:
        content.title = "我在#洛凡直播#开始直播了，赶快戳进来";
        content.content = room.nickname + "正在直播，快来围观吧";
        content.url = site +
                      (kind == RoomShareKind::StartOfBroadcast ? "/" : "/try/h/live-room.html?roomDomain=") +
                      room.code;
        break;
    }
    content.title = textOr(room.share.title, content.title);
    content.content = textOr(room.share.content, content.content);
    content.imageUrl = textOr(room.share.image, room.spic);
    return content;
}

RVShareContent shareContentWithScreenShootImage(const RVRoomInfo& room, const QImage& image) {
    RVShareContent content = shareContentWithType(room, RoomShareKind::GameRoom);
    content.shareType = RVShareContent::Kind::Image;
    content.image = image;
    return content;
}

}  // namespace rovane
