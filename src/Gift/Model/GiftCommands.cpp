#include "Gift/Model/GiftCommands.h"

#include "App/State/CurrentRoom.h"
#include "Gift/Model/RVGiftModel.h"
#include "Network/Barrage/BarrageTool.h"

namespace rovane {
namespace {

/// Given with a line of the chat rather than from the gift panel.
constexpr qint64 kChatGift = 2;
constexpr qint64 kGirlfriendType = 5;
/// The gender code of a woman, as room tiles read it too.
constexpr qint64 kFemaleAnchor = 1;

}  // namespace

GiftGiven GiftGiven::fromJson(const Json& data) {
    return {
        .uid = data["uid"].safeString(),
        .nickname = data["nickname"].safeString(),
        .avatar = data["ava"].safeString(),
        .giftId = data["pid"].safeString(),
        .kind = data["tid"].safeInteger(),
        .name = data["name"].safeString(),
        .classifier = data["classifier"].safeString(),
        .count = data["count"].safeInteger(),
        .throughChat = !data["type"].isNull() && data["type"].safeInteger() == kChatGift,
        .icon = data["mobileicon"].safeString(),
        .picture = data["image"].safeString(),
        .host = data["host"].safeString(),
        .action = data["action"].safeString(),
        .roomId = data["roomid"].safeString(),
        .anchorName = data["anchorname"].safeString(),
    };
}

QString GiftGiven::text() const {
    const QString unit = throughChat && classifier.isEmpty() ? QString("个") : classifier;
    return QString(throughChat ? "%1通过聊天送%2%3%4" : "%1送给主播%2%3%4")
        .arg(nickname)
        .arg(count)
        .arg(unit, name);
}

ChatRow GiftGiven::row() const {
    return {.kind = ChatLineKind::Gift,
            .senderUid = uid,
            .senderName = nickname,
            .text = text().mid(nickname.size())};
}

namespace GiftCommands {

GiftGiven dressedForAnchor(GiftGiven gift, bool anchorIsWoman) {
    if (!anchorIsWoman || gift.kind != kGirlfriendType || gift.name != "女朋友")
        return gift;
    gift.name = "男盆友";
    gift.picture = RVGiftModel::maleGiftPicture();
    return gift;
}

void on(BarrageTool& chat, Owner owner, std::function<void(const GiftGiven& gift)> handler) {
    chat.on("Gift.Use", std::move(owner), [handler = std::move(handler)](const QJsonObject& command) {
        if (!command.contains("data"))
            return;
        const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
        handler(dressedForAnchor(GiftGiven::fromJson(Json(command)["data"]),
                                 room && room->gender == kFemaleAnchor));
    });
}

void onLuckyAward(BarrageTool& chat, Owner owner, std::function<void(const Json& award)> handler) {
    chat.on("Gift.AprilAwardNotify", std::move(owner),
            [handler = std::move(handler)](const QJsonObject& command) { handler(Json(command)); });
}

bool sendGift(BarrageTool& chat, qint64 id, qint64 count) {
    if (id <= 0 || count <= 0)
        return false;
    return chat.sendJson({{"cmdid", "Gift.Use"}, {"pid", id}, {"count", count}});
}

bool lightFirework(BarrageTool& chat, int level) {
    return chat.sendJson({{"cmdid", "usefire"}, {"bp", level}});
}

}  // namespace GiftCommands
}  // namespace rovane
