#pragma once

#include "Network/Barrage/ChatCommands.h"
#include "Network/Barrage/ChatFrame.h"
#include "Platform/Clock.h"
#include "Records/RVRoomInfo.h"

class QTcpSocket;

namespace rovane {

/// How far the chat connection has come.
enum class BarrageState { Closed = 0, Connecting = 1, Connected = 2, SignedIn = 3 };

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

/// The one connection to a room's chat server. The room on screen resets it, listens to it, hands it the
/// room, and closes it when it leaves. It keeps the connection and the viewer's identity in the chat; what
/// a command means is for the features that subscribe to it.
class BarrageTool : public QObject, public Service<BarrageTool> {
    Q_OBJECT

public:
    BarrageTool();
    ~BarrageTool() override;

    /// Prepares for a room. The socket, and the bytes it has delivered, stay.
    void reset();

    /// Subscriptions to the received commands, as `ChatCommands` keeps them.
    void on(const QString& cmdid, Owner owner, ChatCommands::Handler handler);
    void onFamily(const QString& prefix, Owner owner, ChatCommands::Handler handler);
    void onEvery(Owner owner, ChatCommands::Handler handler);

    /// The room on screen hears the chat, in place of any other. What it subscribes, or connects, in the
    /// name of the context returned ends when another room listens, when it stops, or when it goes.
    QObject* listen(QObject* room);
    void stopListening(const QObject* room);
    bool isListening(const QObject* room) const;
    /// The room that listens, if any.
    const QObject* listener() const;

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
    bool sendNoticeCommand(const QString& text, const QString& toId);
    /// The gift's "id" and "count", both above 0.
    bool sendGiftCommand(const QJsonObject& gift);
    bool sendUseFireCommand(int level);
    /// A line report: the line and quality in use, and the address of the CDN as a number (0 when unknown).
    bool sendCdnCommand(int cdnIndex, int quality, qint64 swip);
    bool sendIPCommand(const QString& address);
    bool sendSwitchRoomCommand(const QString& roomId);
    void sendHeartBeat();

    /// The entity forms in which chat text travels.
    static QString htmlEntiyEncode(const QString& text);
    static QString htmlEntiyDecode(const QString& text);

    /// At most this many commands are handled in one turn of the event loop; the rest wait in the socket, so
    /// that the screen stays responsive and memory stays flat however fast the server sends.
    static constexpr int kMostCommandsATurn = 200;

    /// The commands of one frame's text, in order; how many it held.
    int parsePacket(const QByteArray& text);
    void parsePacketData(const QJsonObject& command);
    void parsePacketDataArray(const QJsonArray& commands);

signals:
    void didBarrageStatusChanged(rovane::BarrageState state);
    /// The server took the sign-in; its answer.
    void didLoginBarrageServer(const QJsonObject& answer);
    /// The code of an error that the server reported.
    void didRecivedErrorCode(const QString& code);
    void didRecivedCntChange(qint64 viewers);
    /// The room's chat servers were taken.
    void didFinshloadInfo(const rovane::RVRoomInfo& info);

private:
    struct Link;

    void openLink(const ChatServerAddress& server);
    void dropLink();
    void onConnected();
    void onSocketEnded(bool failed);
    void read();
    /// Reads on in the next turn of the event loop.
    void readLater();
    void loginChatServFailed(const QString& reason);
    void retryConnectIMServer();
    void setState(BarrageState state);
    void showFailure();
    bool isConnected() const;

    void subscribeConnectionCommands();
    void handleLoginResponse(const QJsonObject& reply);
    void handleError(const QJsonObject& command);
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
    ChatCommands commands_;
    QPointer<const QObject> listener_;
    /// Ends the listener's subscriptions; a child of the listener, so that it also ends with it.
    std::unique_ptr<Lifetime> listening_;
};

}  // namespace rovane
