#pragma once

#include "Platform/Clock.h"
#include "sandbox/Http.h"

#include <QRandomGenerator>
#include <QTcpServer>

#include <deque>

namespace sandbox {

class Sandbox;
class World;
struct Room;

/// The digest text that the chat server shares with its clients.
inline constexpr auto kChatDigestText = "127.0.0.1Xq3vL9mTz2Kp7RwD";

/// A mute that a manager set on a viewer of a room.
struct ChatMute {
    int roomId = 0;
    qint64 uid = 0;
    QString name;
    QString msg;
    QString ip;
    int type = 1;
    QString operateName;
    qint64 createTime = 0;
};

/// How a frame can come broken. The frames after it are still read from their place.
enum class FrameFault {
    None,
    /// Its text ends early, so it is no JSON, or does not inflate.
    CutShort,
    /// It claims to inflate to a size that it does not.
    FalseInflatedSize,
    /// A header without a payload.
    Empty,
    /// A header that claims more than a client takes, without the payload.
    Oversized,
};

/// What makes the chat server garble what it sends, as a faulty server would.
class ChatDisturbance {
public:
    virtual ~ChatDisturbance() = default;
    /// Before a command goes out: may give its values other types, or leave them out.
    virtual QJsonObject garble(const QJsonObject& command) = 0;
    /// For each frame, after its commands were garbled.
    virtual FrameFault faultOfFrame() = 0;
};

/// Who sent a command that a feature of the sandbox handles.
struct ChatSender {
    qint64 uid = 0;
    int roomId = 0;
    QString nickname;
    /// Answers the sender alone; good while the handler runs.
    std::function<void(const QJsonObject&)> reply;
};

/// The rooms' chat: framed JSON over TCP on loopback. It checks each sign-in against the identities that
/// the API handed out, echoes and relays lines within a room, moves clients between rooms and keeps mutes.
class ChatServer : public QObject {
public:
    /// How its frames go out. `Automatic` compresses long payloads and batches what is queued together.
    enum class Framing { Automatic, Plain, Compressed };

    explicit ChatServer(Sandbox& sandbox);
    ~ChatServer() override;

    /// The addresses of the servers of a room, in the form of the room information.
    QJsonArray serversOf(int roomId) const;
    std::vector<quint16> ports() const;

    /// Lines a minute from the demo viewers in each room that has a listener; 0 stops them.
    void setDemoRate(int linesPerMinute);
    /// Sign-ins are refused while this is set.
    bool refusesSignIns = false;
    /// Moves to another room are refused while this is set, as when the server cannot carry the client over.
    bool refusesMoves = false;
    /// What the digest of a sign-in is checked with; the clients are told `kChatDigestText`.
    QString digestText = kChatDigestText;
    Framing framing = Framing::Automatic;

    /// To every client of the room, or of every room for 0.
    void push(int roomId, const QJsonObject& command);
    /// To every signed-in client of the room a command of its own, made for the client's uid.
    void pushEach(int roomId, const std::function<QJsonObject(qint64 uid)>& commandFor);
    /// Bytes as they are, to every client of the room.
    void pushBytes(int roomId, const QByteArray& bytes);
    /// Lets a feature of the sandbox handle a command of signed-in clients.
    void handleCommand(const QString& cmdid,
                       std::function<void(const ChatSender&, const QJsonObject&)> handler);
    /// Lets a feature of the sandbox see a command of signed-in clients that the server handles itself.
    void watchCommand(const QString& cmdid,
                      std::function<void(const ChatSender&, const QJsonObject&)> watcher);
    /// Lets a feature of the sandbox take a line that a signed-in client says, such as "/金蛋", in place of
    /// relaying it: a person at the demo can make the sandbox push something into the room.
    void handleLine(const QString& line, std::function<void(const ChatSender&)> handler);
    /// A line in the sender's name, as the platform writes one for what they did elsewhere, such as on a
    /// page of the room.
    void sayFor(const ChatSender& sender, const QString& content);
    /// The signed-in clients of a room, by their uid, one entry a connection.
    std::vector<qint64> viewersOf(int roomId) const;
    /// Hangs up on every client.
    void dropClients();
    /// None by default. Keep it alive while it is set.
    void setDisturbance(ChatDisturbance* disturbance) { disturbance_ = disturbance; }
    /// Hangs up and stops listening, as a server that died; the rooms still name its addresses. Its ports
    /// stay taken and refuse connections, so that no other program's server can take one meanwhile.
    void goDown();

    /// The commands received, oldest first, heartbeats left out.
    std::deque<QJsonObject> received;
    /// The kind of frame that each of them came in.
    std::deque<quint16> receivedTypes;
    int heartBeats = 0;
    /// The ports that connections came to, in order.
    std::vector<quint16> connections;
    std::deque<ChatMute> mutes;
    int clientsIn(int roomId) const;
    /// Everyone who watches the room: the demo's crowd and the signed-in clients.
    int audienceOf(const Room& room) const;

private:
    /// Tells the room's clients how many watch it.
    void countViewers(int roomId);
    struct Identity {
        qint64 uid = 0;
        qint64 gid = 0;
        QString sid;
        qint32 timestamp = 0;
        QString nickname;
    };
    struct Client;

    Response issueIdentity(const Request& request);
    Response listMutes(const Request& request);
    void accept(QTcpServer* listener);
    void read(Client& client);
    void handle(Client& client, const QJsonObject& command);
    void signIn(Client& client, const QJsonObject& command);
    void relayLine(Client& client, const QJsonObject& command);
    QJsonObject lineOf(const Client& client, const QJsonObject& command) const;
    ChatSender senderOf(Client& client);
    void setMute(Client& client, const QJsonObject& command);
    void moveRoom(Client& client, const QJsonObject& command);
    QJsonObject loginReply(const Client& client) const;
    /// Tells a newcomer who is in the room, and the others that it came.
    void sendVisitors(Client& client);
    QJsonObject visitorOf(const Client& client) const;
    void send(Client& client, const QJsonObject& command);
    void flush(Client& client);
    void sayDemoLine();
    int permissionOf(const Client& client) const;
    bool isMuted(const Client& client) const;

    QHash<QString, std::function<void(const ChatSender&, const QJsonObject&)>> handlers_;
    QMultiHash<QString, std::function<void(const ChatSender&, const QJsonObject&)>> watchers_;
    QHash<QString, std::function<void(const ChatSender&)>> lineHandlers_;
    ChatDisturbance* disturbance_ = nullptr;
    World& world_;
    std::vector<std::unique_ptr<QTcpServer>> listeners_;
    /// Kept, so that they are still named when the listeners are closed.
    std::vector<quint16> ports_;
    /// Sockets bound to the ports of the closed listeners, and listening on none.
    std::vector<int> heldPorts_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::vector<Identity> identities_;
    qint64 nextGuestId_ = 900'001;
    rovane::Timer demoTimer_;
    QRandomGenerator random_{7};
};

}  // namespace sandbox
