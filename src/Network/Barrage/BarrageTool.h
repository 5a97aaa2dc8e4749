#pragma once

#include "Network/Barrage/ChatFrame.h"
#include "Network/Barrage/RVBarrageDelegate.h"
#include "Platform/Clock.h"
#include "Records/RVRoomInfo.h"

class QTcpSocket;

namespace rovane {

struct RVChatMessage;

/// Who the viewer is in the room's chat, and the room it is in.
struct ChatIdentity {
    QString anchorUid;
    QString anchorNickName;
    QString userRoomId;
    QString anchorGameId;
    QString userUid;
    QString userGid;
    QString userSid;
    qint32 userTimeStamp = 0;
    /// Passed back unread in the sign-in.
    std::optional<QJsonValue> userRoomData;
    bool isFollowed = false;
    QString userNickName;
    /// As the chat server numbers it; 10 or more is a manager, 40 unlocks every mascot emoticon.
    qint64 userFansPermission = 0;
    /// The mascot emoticons that the viewer may send.
    qint64 girlEmoPermission = 0;
    QString userFansLevel;
};

/// The one connection to a room's chat server. The room on screen resets it, becomes its receiver, hands
/// it the room, and closes it when it leaves.
class BarrageTool : public QObject, public Service<BarrageTool> {
public:
    BarrageTool();
    ~BarrageTool() override;

    /// Prepares for a room. The socket, and the bytes it has delivered, stay.
    void reset();
    void setBarrageDelegate(RVBarrageDelegate* receiver);
    void setSgsBarrageDelegate(RVSgsBarrageDelegate* receiver);
    RVBarrageDelegate* barrageDelegate() const { return barrageDelegate_; }

    /// Takes the room's chat servers, in a random order.
    void loadBarrageServerInfo(const RVRoomInfo& info);
    /// Asks the API for the viewer's chat identity, then connects if closed. `loaded` is not called once
    /// its owner is gone.
    void loadChatRoomInfo(const QString& anchorUid, Owner owner, std::function<void(bool loaded)> loaded);
    void connectIMServer();
    void closeSocket();

    BarrageState connectState() const { return state_; }
    const ChatIdentity& identity() const { return identity_; }
    void setIsFollowed(bool followed) { identity_.isFollowed = followed; }
    void setGirlEmoPermission(qint64 mask) { identity_.girlEmoPermission = mask; }
    bool isTryLive() const { return isTryLive_; }
    void setIsTryLive(bool tryLive) { isTryLive_ = tryLive; }

    // Sending. Each is false, and writes nothing, while there is no connection.

    bool sendJson(const QJsonObject& command);
    bool sendActiveJson(const QJsonObject& command);
    bool sendActGuessJson(const QJsonObject& command);
    bool sendJson(const QJsonObject& command, chat::MessageType type);
    bool sendLoginCommand();
    /// A line whose text is empty is not sent.
    bool sendMsgCommand(const RVChatMessage& message);
    bool sendNoticeCommand(const QString& text, const QString& toId);
    /// The gift's "id" and "count", both above 0.
    bool sendGiftCommand(const QJsonObject& gift);
    bool sendUseFireCommand(int level);
    /// A line report: the line and quality in use, and the address of the CDN as a number (0 when unknown).
    bool sendCdnCommand(int cdnIndex, int quality, qint64 swip);
    bool sendIPCommand(const QString& address);
    bool sendSwitchRoomCommand(const QString& roomId);
    void sendHeartBeat();

    static QString htmlEntiyEncode(const QString& text);
    /// The line that tells of a gift, from the "data" of its command.
    static QString giftText(const Json& data);
    static QString htmlEntiyDecode(const QString& text);

    /// The commands of one frame's text, in order; false when the text holds none.
    bool parsePacket(const QByteArray& text);
    void parsePacketData(const QJsonObject& command);
    void parsePacketDataArray(const QJsonArray& commands);

private:
    struct Link;

    void openLink(const ChatServerAddress& server);
    void dropLink();
    void onConnected();
    void onSocketEnded(bool failed);
    void read();
    void loginChatServFailed(const QString& reason);
    void retryConnectIMServer();
    void setState(BarrageState state);
    void showFailure();
    bool isConnected() const;

    void handleLoginResponse(const QJsonObject& reply);
    void handleError(const QJsonObject& command);
    void handleChatLine(const QJsonObject& command);
    void handleGift(const QJsonObject& command);
    void handleFireworkBroadcast(const QJsonObject& command);
    void handleSantaVisit(const QJsonObject& command);
    void handleMoveRoom(const QJsonObject& command);

    BarrageState state_ = BarrageState::Closed;
    std::vector<ChatServerAddress> servers_;
    size_t ipConnectIndex_ = 0;
    qsizetype socketConnectNum_ = 0;
    QString chatRoomID_;
    std::unique_ptr<Link> link_;
    /// Tells one link from the next, so that reading stops when a command closes the connection.
    quint64 linkSerial_ = 0;
    Timer heartTimer_;
    Timer connectTimeOut_;
    Timer retryTimer_;
    double lastRecMsgTime_ = 0;
    ChatIdentity identity_;
    bool isTryLive_ = false;
    Lifetime chatLogin_;
    RVBarrageDelegate* barrageDelegate_ = nullptr;
    RVSgsBarrageDelegate* sgsBarrageDelegate_ = nullptr;
};

}  // namespace rovane
