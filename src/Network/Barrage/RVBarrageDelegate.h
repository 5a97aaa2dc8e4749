#pragma once

#include <QJsonObject>
#include <QPointer>

namespace rovane {

class BarrageTool;

/// How far the chat connection has come.
enum class BarrageState { Closed = 0, Connecting = 1, Connected = 2, SignedIn = 3 };
struct RVChatMessage;
struct RVRoomInfo;

/// What a room on screen hears from the chat. Every call is optional: the defaults do nothing.
class RVBarrageDelegate {
public:
    RVBarrageDelegate() = default;
    virtual ~RVBarrageDelegate();
    Q_DISABLE_COPY_MOVE(RVBarrageDelegate)

    /// Every command, before its own handling.
    virtual void didRecivedServerData(const QJsonObject&) {}
    virtual void didRecivedCntChange(qint64 /*viewers*/) {}
    virtual void didLoginBarrageServer(const QJsonObject&) {}
    /// A gift, with the line that tells of it.
    virtual void didRecivedGift(const QJsonObject&, const QString& /*text*/) {}
    /// A chat line, its content decoded.
    virtual void didRecivedBarrage(const QJsonObject&, const RVChatMessage&) {}
    virtual void didRecivedNotice(const QJsonObject&, const QString& /*text*/) {}
    /// Kind 1 is a firework lit in another room, 2 a system message.
    virtual void didRecivedBarrageMessage(const QJsonObject&, const QString& /*text*/, int /*kind*/) {}
    virtual void didRecivedWelcome(const QJsonObject&, const QString& /*text*/) {}
    virtual void didRecivedFirework(const QJsonObject&) {}
    virtual void didRecivedBlockUserNotify(const QJsonObject&) {}
    virtual void didRecivedLiveStatusChangedNotify(const QJsonObject&) {}
    virtual void didBarrageStatusChanged(BarrageState) {}
    virtual void didRecivedErrorCode(const QString&) {}
    virtual void didRecivedTips(const QJsonObject&) {}
    virtual void didRecivedLike(const QJsonObject&) {}
    virtual void didRecivedVistor(const QJsonObject&) {}
    virtual void didRecivedWarningRoom(const QJsonObject&) {}
    virtual void didRecivedActivity(const QJsonObject&) {}
    virtual void didRecieveSafePayMsg(const QJsonObject&) {}
    virtual void didRecieveNotePopup(const QJsonObject&) {}
    virtual void didRecivedGiftAprilAwardNotify(const QJsonObject&) {}
    virtual void didRecivedFlashquery(const QJsonObject&) {}
    virtual void didRecivedGoldUpCheck(const QJsonObject&) {}
    virtual void didRecivedUpSMSResult(const QJsonObject&) {}
    virtual void didFinshloadInfo(const RVRoomInfo&) {}
    virtual void didRecivedStartAD(const QJsonObject&) {}
    virtual void didRecivedGoldEggSc(const QJsonObject&) {}
    virtual void didRecivedSignMsg(const QJsonObject&) {}
    virtual void didRecivedBonus(const QJsonObject&) {}
    virtual void didReciveGuessList(const QJsonObject&) {}
    virtual void didRecivGuessModify(const QJsonObject&) {}
    virtual void didReciveGuessEnd(const QJsonObject&) {}
    virtual void didReciveGuessStop(const QJsonObject&) {}
    virtual void didReciveGuessNotify(const QJsonObject&) {}

private:
    friend class BarrageTool;
    /// The client that holds this receiver, which forgets it when it goes.
    QPointer<BarrageTool> client_;
};

/// The partner game's replies.
class RVSgsBarrageDelegate {
public:
    RVSgsBarrageDelegate() = default;
    virtual ~RVSgsBarrageDelegate();
    Q_DISABLE_COPY_MOVE(RVSgsBarrageDelegate)

    virtual void didRecievedSanguoshaGiftState(const QJsonObject&) {}
    virtual void didRecievedSanguoshaGiftInfo(const QJsonObject&) {}
    virtual void didRecievedSgsGetPresentResult(const QJsonObject&) {}

private:
    friend class BarrageTool;
    QPointer<BarrageTool> client_;
};

}  // namespace rovane
