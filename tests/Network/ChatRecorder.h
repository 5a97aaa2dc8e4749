#pragma once

#include "Chat/Model/ChatLines.h"
#include "Chat/Model/ViewerStanding.h"
#include "Gift/Model/GiftCommands.h"
#include "Network/Barrage/BarrageTool.h"
#include "Room/Model/RoomChatRules.h"

#include <QStringList>

namespace rovane {

/// A room that writes down what the chat tells it, one short line a call.
class ChatRecorder : public QObject {
public:
    /// Listens to the chat in the place of a room, from now on.
    void listen(BarrageTool& chat) {
        QObject* listening = chat.listen(this);
        subscribe(chat, listening);
    }

    QStringList heard;
    std::vector<RVChatMessage> lines;
    std::vector<BarrageState> states;
    std::function<void(const RVChatMessage&)> onLine;
    /// Every command's name, in order.
    QStringList commands;
    GiftGiven gift;
    /// The viewer's standing, as a room's session reads it from the chat.
    ViewerStanding standing;

private:
    void subscribe(BarrageTool& chat, QObject* listening) {
        chat.onEvery(listening,
                     [this](const QJsonObject& command) { commands += command["cmdid"].toString(); });
        chat.on("Level.Fans", listening,
                [this](const QJsonObject& command) { standing.readFansLevel(Json(command)); });
        RoomChatRules::answerConnection(chat, listening);
        connect(&chat, &BarrageTool::didRecivedCntChange, listening,
                [this](qint64 count) { heard += QString("viewers %1").arg(count); });
        connect(&chat, &BarrageTool::didLoginBarrageServer, listening, [this] { heard += "signed in"; });
        connect(&chat, &BarrageTool::didBarrageStatusChanged, listening,
                [this](BarrageState state) { states.push_back(state); });
        connect(&chat, &BarrageTool::didRecivedErrorCode, listening,
                [this](const QString& code) { heard += "error " + code; });
        connect(&chat, &BarrageTool::didFinshloadInfo, listening,
                [this](const RVRoomInfo& info) { heard += "room " + info.ID; });
        GiftCommands::on(chat, listening, [this](const GiftGiven& given) {
            heard += "gift " + given.text();
            gift = given;
        });
        ChatLines::on(chat, listening, [this](const RVChatMessage& line) {
            if (line.isNotice())
                heard += "notice " + line.dict["content"].toString();
            lines.push_back(line);
            heard += "line " + line.dict["content"].toString();
            if (onLine)
                onLine(line);
        });
        RoomChatRules::onNotice(chat, listening, [this](const RVNotiModel& notice) {
            heard += "message " + notice.content + notice.from + notice.action + notice.target + notice.desc;
        });
        for (const QString family : {"JS_", "timegift"})
            chat.onFamily(family, listening, [this](const QJsonObject& command) {
                heard += "activity " + command["cmdid"].toString();
            });
        chat.on("sgsonlinetm", listening, [this](const QJsonObject&) { heard += "partner game state"; });
    }
};

}  // namespace rovane
