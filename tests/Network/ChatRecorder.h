#pragma once

#include "Chat/Model/RVChatMessage.h"
#include "Network/Barrage/RVBarrageDelegate.h"
#include "Records/RVRoomInfo.h"

#include <QStringList>

namespace rovane {

/// A room that writes down what the chat tells it, one short line a call.
class ChatRecorder : public RVBarrageDelegate, public RVSgsBarrageDelegate {
public:
    QStringList heard;
    std::vector<RVChatMessage> lines;
    std::vector<BarrageState> states;
    std::function<void(const RVChatMessage&)> onLine;

    void didRecivedServerData(const QJsonObject& command) override {
        commands += command["cmdid"].toString();
    }
    void didRecivedCntChange(qint64 count) override { heard += QString("viewers %1").arg(count); }
    void didLoginBarrageServer(const QJsonObject&) override { heard += "signed in"; }
    void didRecivedGift(const QJsonObject& command, const QString& text) override {
        heard += "gift " + text;
        gift = command;
    }
    void didRecivedBarrage(const QJsonObject&, const RVChatMessage& message) override {
        lines.push_back(message);
        heard += "line " + message.dict["content"].toString();
        if (onLine)
            onLine(message);
    }
    void didRecivedNotice(const QJsonObject&, const QString& text) override { heard += "notice " + text; }
    void didRecivedBarrageMessage(const QJsonObject&, const QString& text, int kind) override {
        heard += QString("message %1 %2").arg(kind).arg(text);
    }
    void didRecivedWelcome(const QJsonObject&, const QString& text) override { heard += "welcome " + text; }
    void didRecivedFirework(const QJsonObject& command) override {
        heard += "firework " + command["cmdid"].toString();
    }
    void didBarrageStatusChanged(BarrageState state) override { states.push_back(state); }
    void didRecivedErrorCode(const QString& code) override { heard += "error " + code; }
    void didRecivedActivity(const QJsonObject& command) override {
        heard += "activity " + command["cmdid"].toString();
    }
    void didFinshloadInfo(const RVRoomInfo& info) override { heard += "room " + info.ID; }
    void didRecivedGoldEggSc(const QJsonObject&) override { heard += "gold egg"; }
    void didRecivedBonus(const QJsonObject&) override { heard += "bonus"; }
    void didRecievedSanguoshaGiftState(const QJsonObject&) override { heard += "partner game state"; }

    /// Every command's name, in order.
    QStringList commands;
    QJsonObject gift;
};

}  // namespace rovane
