#pragma once

#include "Network/Barrage/ChatCommands.h"
#include "Network/Barrage/ChatFrame.h"
#include "Platform/Clock.h"
#include "Records/RVRoomInfo.h"

class QTcpSocket;

namespace rovane {

/// How far the chat connection has come.
enum class BarrageState { Closed = 0, Connecting = 1, Connected = 2, SignedIn = 3 };

/// What the viewer signs in to a room's chat with, as the room's session hands it over: the viewer's
/// numbers in the chat, which the API gives, with the name to show and the text that the digest shares with
/// the chat server.
struct ChatSignIn {
    QString uid;
    QString gid;
    QString sid;
    QString nickname;
    QString digestText;
    /// A broadcast on trial signs in, and sends its commands, as such.
    bool tryLive = false;
    qint32 timestamp = 0;
    /// Passed back unread in the sign-in.
    std::optional<QJsonValue> roomData;
};

/// The one connection to a room's chat server: the socket and its frames, the sign-in, the heartbeat and
/// the silence check, reconnection, moves to another room, sending, and who hears which command. The room
/// on screen resets it, listens to it, hands it the room and the sign-in, and closes it when it leaves. What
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
    /// What the viewer signs in with from now on; connects if closed.
    void signIn(ChatSignIn signIn);
    void connectIMServer();
    void closeSocket();

    BarrageState connectState() const { return state_; }
    /// The room whose servers the client took; empty after a reset.
    const QString& roomId() const { return roomId_; }
    /// What the viewer signs in with.
    const ChatSignIn& signInValue() const { return signIn_; }

    // Sending. Each is false, and writes nothing, while there is no connection.

    /// A command to the room, in the kind of frame that the sign-in sends commands in.
    bool sendJson(const QJsonObject& command);
    bool sendActiveJson(const QJsonObject& command);
    bool sendActGuessJson(const QJsonObject& command);
    bool sendJson(chat::MessageType type, const QJsonObject& command);
    bool sendLoginCommand();
    bool sendSwitchRoomCommand(const QString& roomId);
    void sendHeartBeat();

    /// The entity forms in which chat text travels.
    static QString htmlEntiyEncode(const QString& text);
    static QString htmlEntiyDecode(const QString& text);

    /// The server lets a viewer into one place only: this error, that the viewer signed in elsewhere, ends
    /// the connection for good.
    static constexpr int kSignedInElsewhere = 59;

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
    /// No server of the room could be reached: the trying has ended until the room connects again.
    void connectionFailed();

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
    void fail();
    bool isConnected() const;

    void subscribeConnectionCommands();
    void handleLoginResponse(const QJsonObject& reply);
    void handleError(const QJsonObject& command);
    void handleMoveRoom(const QJsonObject& command);

    BarrageState state_ = BarrageState::Closed;
    /// A connection that was asked for in the background, to be made on the return.
    bool connectsOnReturn_ = false;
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
    QString roomId_;
    ChatSignIn signIn_;
    ChatCommands commands_;
    QPointer<const QObject> listener_;
    /// Ends the listener's subscriptions; a child of the listener, so that it also ends with it.
    std::unique_ptr<Lifetime> listening_;
};

}  // namespace rovane
