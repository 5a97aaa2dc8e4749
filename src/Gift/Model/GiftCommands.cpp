#include "Gift/Model/GiftCommands.h"

#include "App/State/CurrentRoom.h"
#include "Gift/Model/RVGiftModel.h"
#include "Network/Barrage/BarrageTool.h"

namespace rovane::GiftCommands {
namespace {

/// Given with a line of the chat rather than from the gift panel.
constexpr qint64 kChatGift = 2;
constexpr qint64 kGirlfriendType = 5;
constexpr qint64 kMaleAnchor = 1;

}  // namespace

QString giftText(const Json& data) {
    const bool throughChat = !data["type"].isNull() && data["type"].safeInteger() == kChatGift;
    QString classifier = data["classifier"].safeString();
    if (throughChat && classifier.isEmpty())
        classifier = "个";
    return QString(throughChat ? "%1通过聊天送%2%3%4" : "%1送给主播%2%3%4")
        .arg(data["nickname"].safeString())
        .arg(data["count"].safeInteger())
        .arg(classifier, data["name"].safeString());
}

QJsonObject dressedForAnchor(const QJsonObject& command, bool anchorIsMan) {
    const Json data = Json(command)["data"];
    if (!anchorIsMan || data["tid"].safeInteger() != kGirlfriendType || data["name"].safeString() != "女朋友")
        return command;
    QJsonObject dressed = data.safeDict();
    const QString picture = RVGiftModel::maleGiftPicture();
    dressed["name"] = "男盆友";
    dressed["desc"] = "让我的臂膀变成你的城墙!";
    dressed["mobileimg"] = picture;
    dressed["icon"] = picture;
    dressed["image"] = picture;
    QJsonObject copy = command;
    copy["data"] = dressed;
    return copy;
}

void on(BarrageTool& chat, Owner owner, std::function<void(const QJsonObject& command)> handler) {
    chat.on("Gift.Use", std::move(owner), [handler = std::move(handler)](const QJsonObject& command) {
        if (!command.contains("data"))
            return;
        const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
        handler(dressedForAnchor(command, room && room->gender == kMaleAnchor));
    });
}

}  // namespace rovane::GiftCommands
