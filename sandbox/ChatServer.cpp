#include "sandbox/ChatServer.h"

#include "sandbox/DemoData.h"
#include "sandbox/Sandbox.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QtEndian>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

namespace sandbox {
namespace {

constexpr int kListeners = 3;
constexpr int kDemoViewers = 8;
/// The demo viewers that a room lists as its visitors, besides those who are really there.
constexpr int kDemoVisitors = 14;
/// The guard levels of the first demo visitors; the rest have none.
constexpr std::array kDemoGuards{7, 6, 4, 2, 1};
constexpr qsizetype kHeaderSize = 12;
constexpr quint16 kMagic = 0xCCBB;
constexpr quint32 kLargestPayload = 64 * 1024;
constexpr quint16 kHeartBeat = 10073;
constexpr qsizetype kCompressedFrom = 512;
constexpr int kDemoLinesPerMinute = 20;
constexpr std::chrono::milliseconds kShortestDemoInterval{10};
/// The room's keywords that rain pictures.
constexpr auto kFallingWords = "新年,红包,恭喜发财,烟花,饺子";
constexpr int kManagerPermission = 10;
constexpr int kViewerPermission = 1;
/// The first five mascot emoticons come with an account.
constexpr auto kAccountMascots = "1#31";

const QList<quint16> kClientTypes{10000, 10012, 10004, 20011, 20005};

struct DemoLine {
    QString text;
    int colour = 0;
};

const std::vector<DemoLine>& demoLines() {
    static const std::vector<DemoLine> lines{
        {"主播晚上好[微笑]"},
        {"这波操作太秀了[鼓掌]", 2},
        {"6666666666"},
        {"哈哈哈哈哈哈[大笑]"},
        {"求BGM"},
        {"前排围观[吃瓜]"},
        {"冲冲冲[加油]", 1},
        {"主播声音好好听[喜欢]"},
        {"刚来，错过了什么？"},
        {"这局稳了[酷]", 3},
        {"送送送！[礼物]"},
        {"来了来了[再见]"},
        {"弹幕护体[爱心]", 4},
        {"红包"},
        {"恭喜发财"},
    };
    return lines;
}

QByteArray deflated(const QByteArray& payload) {
    QByteArray body;
    uLongf size = compressBound(uLong(payload.size()));
    body.resize(qsizetype(size));
    compress2(reinterpret_cast<Bytef*>(body.data()), &size, reinterpret_cast<const Bytef*>(payload.data()),
              uLong(payload.size()), Z_DEFAULT_COMPRESSION);
    body.resize(qsizetype(size));
    return body;
}

QByteArray frameOf(const QByteArray& payload, bool compresses, FrameFault fault = FrameFault::None) {
    QByteArray body = compresses ? deflated(payload) : payload;
    quint32 inflatedSize = compresses ? quint32(payload.size()) : 0;
    if (fault == FrameFault::CutShort)
        body.truncate(body.size() / 2);
    else if (fault == FrameFault::FalseInflatedSize)
        inflatedSize = quint32(payload.size() / 2 + 1);
    else if (fault == FrameFault::Empty || fault == FrameFault::Oversized)
        body.clear();
    const quint32 length =
        fault == FrameFault::Oversized ? std::numeric_limits<quint32>::max() : quint32(body.size());
    QByteArray frame(kHeaderSize, Qt::Uninitialized);
    qToLittleEndian<quint16>(kMagic, frame.data());
    qToLittleEndian<quint32>(inflatedSize, frame.data() + 2);
    qToLittleEndian<quint32>(length, frame.data() + 6);
    qToLittleEndian<quint16>(10000, frame.data() + 10);
    return frame + body;
}

QString digestOf(qint64 uid, qint64 gid, const QString& digestText, qint32 timestamp) {
    const QString text =
        QString::number(uid) + QString::number(gid) + digestText + QString::number(timestamp);
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toBase64();
}

QString millisecondsNow() {
    return QString::number(rovane::Clock::now().toMSecsSinceEpoch());
}

}  // namespace

struct ChatServer::Client {
    QTcpSocket* socket = nullptr;
    quint16 port = 0;
    QByteArray pending;
    std::vector<QJsonObject> outbox;
    bool signedIn = false;
    int roomId = 0;
    Identity identity;
};

ChatServer::ChatServer(Sandbox& sandbox) : world_(sandbox.world) {
    for (int index = 0; index < kListeners; ++index) {
        auto& listener = listeners_.emplace_back(std::make_unique<QTcpServer>());
        listener->listen(QHostAddress::LocalHost);
        ports_.push_back(listener->serverPort());
        QTcpServer* server = listener.get();
        connect(server, &QTcpServer::newConnection, this, [this, server] { accept(server); });
    }
    sandbox.clientSettings["chatDigestText"] = kChatDigestText;
    // A list's tile, the room's information and the count that the chat pushes tell one audience.
    sandbox.world.decorateItems(
        [this](const Room& room, QJsonObject& item) { item["online"] = QString::number(audienceOf(room)); });
    sandbox.world.decorateInfos([this](const Room& room, QJsonObject& info) {
        QJsonObject flashvars = info["flashvars"].toObject();
        flashvars["Servers"] = packed({{"list", serversOf(room.id)}});
        info["flashvars"] = flashvars;
        info["fall"] = QJsonObject{{"host", ""}, {"list", QJsonArray{QJsonObject{{"words", kFallingWords}}}}};
    });
    // An anchor on trial signs in to the own room's chat with an identity of its own kind.
    for (const char* path : {"public/room.viewer", "public/room.trylive_viewer"})
        sandbox.server.post(path, [this](const Request& request) { return issueIdentity(request); });
    sandbox.server.get("user/block.list/{}/{}.json",
                       [this](const Request& request) { return listMutes(request); });
    setDemoRate(kDemoLinesPerMinute);
}

ChatServer::~ChatServer() {
    for (const auto& client : clients_)
        client->socket->disconnect(this);
    for (const int socket : heldPorts_)
        ::close(socket);
}

QJsonArray ChatServer::serversOf(int roomId) const {
    QJsonArray servers;
    for (const quint16 port : ports())
        servers.append(QJsonObject{{"ip", "127.0.0.1"}, {"port", port}, {"chatroom_id", roomId}});
    return servers;
}

std::vector<quint16> ChatServer::ports() const {
    return ports_;
}

void ChatServer::setDemoRate(int linesPerMinute) {
    if (linesPerMinute <= 0)
        return demoTimer_.stop();
    // A flood says several lines a turn rather than waking the server every fraction of a millisecond.
    const qint64 interval = std::max<qint64>(kShortestDemoInterval.count(), 60'000 / linesPerMinute);
    const int linesATurn = std::max(1, int(linesPerMinute * interval / 60'000));
    demoTimer_.startRepeating(rovane::Duration(interval), [this, linesATurn] {
        for (int line = 0; line < linesATurn; ++line)
            sayDemoLine();
    });
}

void ChatServer::push(int roomId, const QJsonObject& command) {
    for (const auto& client : clients_) {
        if (client->signedIn && (roomId == 0 || client->roomId == roomId))
            send(*client, command);
    }
}

void ChatServer::pushEach(int roomId, const std::function<QJsonObject(qint64 uid)>& commandFor) {
    for (const auto& client : clients_) {
        if (client->signedIn && client->roomId == roomId)
            send(*client, commandFor(client->identity.uid));
    }
}

void ChatServer::pushBytes(int roomId, const QByteArray& bytes) {
    for (const auto& client : clients_) {
        if (client->roomId == roomId)
            client->socket->write(bytes);
    }
}

void ChatServer::goDown() {
    for (const auto& listener : listeners_) {
        const quint16 port = listener->serverPort();
        listener->close();
        // Bound and not listening, a socket keeps its port and refuses what connects to it. A closed port
        // would be free for the next program that asks for any port, whose server would then answer.
        const int held = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (held >= 0 && ::bind(held, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            heldPorts_.push_back(held);
        else if (held >= 0)
            ::close(held);
    }
    dropClients();
}

void ChatServer::dropClients() {
    // Each hang-up removes its client at once.
    std::vector<QPointer<QTcpSocket>> sockets;
    for (const auto& client : clients_)
        sockets.emplace_back(client->socket);
    for (const QPointer<QTcpSocket>& socket : sockets) {
        if (socket)
            socket->abort();
    }
}

int ChatServer::audienceOf(const Room& room) const {
    return room.crowd() + clientsIn(room.id);
}

void ChatServer::countViewers(int roomId) {
    push(roomId, {{"cmdid", "getuc"}, {"count", audienceOf(world_.room(roomId))}});
}

int ChatServer::clientsIn(int roomId) const {
    return int(std::count_if(clients_.begin(), clients_.end(), [roomId](const auto& client) {
        return client->signedIn && client->roomId == roomId;
    }));
}

Response ChatServer::issueIdentity(const Request& request) {
    const Room& room = world_.roomOfAnchor(request.required("uid").toInt());
    const Account* account = world_.visitor(request);
    Identity identity{
        .uid = account ? account->uid : 0,
        .gid = account ? 100'000 + account->uid : nextGuestId_++,
        .sid = QUuid::createUuid().toString(QUuid::WithoutBraces),
        .timestamp = qint32(rovane::Clock::now().toSecsSinceEpoch()),
        .nickname = account ? account->nickname : QString(),
    };
    identities_.push_back(identity);
    const bool follows = account && account->follows.contains(room.id);
    return ok(QJsonObject{{"uid", identity.uid},
                          {"gid", identity.gid},
                          {"sid", identity.sid},
                          {"isFollow", follows},
                          {"timestamp", identity.timestamp},
                          {"roomdata", QJsonObject{{"roomid", room.id}}}});
}

Response ChatServer::listMutes(const Request& request) {
    const int roomId = request.capture(0);
    const Account& account = world_.user(request);
    if (!world_.room(roomId).managers.contains(account.uid))
        return refused("只有房管可以查看禁言列表");
    const QStringList paging = request.captures.value(1).split('-');
    std::vector<ChatMute> inRoom;
    std::copy_if(mutes.begin(), mutes.end(), std::back_inserter(inRoom),
                 [roomId](const ChatMute& mute) { return mute.roomId == roomId; });
    const QJsonArray blocks =
        pageOf(inRoom, paging.value(0).toInt(), paging.value(1).toInt(), [](const ChatMute& mute) {
            return QJsonObject{{"roomId", QString::number(mute.roomId)},
                               {"blockUid", QString::number(mute.uid)},
                               {"blockName", mute.name},
                               {"msg", mute.msg},
                               {"ip", mute.ip},
                               {"type", mute.type},
                               {"operateName", mute.operateName},
                               {"createTime", QString::number(mute.createTime)}};
        });
    return ok(QJsonObject{{"cnt", qint64(inRoom.size())}, {"blocks", blocks}});
}

void ChatServer::accept(QTcpServer* listener) {
    while (QTcpSocket* socket = listener->nextPendingConnection()) {
        auto& client = clients_.emplace_back(std::make_unique<Client>());
        client->socket = socket;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        client->port = listener->serverPort();
        connections.push_back(client->port);
        Client* added = client.get();
        connect(socket, &QTcpSocket::readyRead, this, [this, added] { read(*added); });
        connect(socket, &QTcpSocket::disconnected, this, [this, added] {
            added->socket->deleteLater();
            std::erase_if(clients_, [added](const auto& client) { return client.get() == added; });
        });
    }
}

void ChatServer::read(Client& client) {
    client.pending += client.socket->readAll();
    while (client.pending.size() >= kHeaderSize) {
        const char* header = client.pending.constData();
        const auto length = qFromLittleEndian<quint32>(header + 6);
        const auto type = qFromLittleEndian<quint16>(header + 10);
        const bool known = type == kHeartBeat ? length == 0 : kClientTypes.contains(type);
        // The client never compresses, and a frame of another form means it has lost its place.
        if (qFromLittleEndian<quint16>(header) != kMagic || qFromLittleEndian<quint32>(header + 2) != 0 ||
            !known || length > kLargestPayload)
            return client.socket->abort();
        if (client.pending.size() < kHeaderSize + length)
            return;
        const QJsonDocument document = QJsonDocument::fromJson(client.pending.mid(kHeaderSize, length));
        client.pending.remove(0, kHeaderSize + length);
        if (type == kHeartBeat) {
            ++heartBeats;
            continue;
        }
        if (!document.isObject())
            return client.socket->abort();
        received.push_back(document.object());
        receivedTypes.push_back(type);
        handle(client, document.object());
    }
}

void ChatServer::handle(Client& client, const QJsonObject& command) {
    const QString cmdid = command["cmdid"].toString();
    if (cmdid == "loginreq")
        return signIn(client, command);
    if (!client.signedIn)
        return;
    const ChatSender sender = senderOf(client);
    for (auto watcher = watchers_.constFind(cmdid); watcher != watchers_.cend() && watcher.key() == cmdid;
         ++watcher)
        (*watcher)(sender, command);
    if (cmdid == "chatmessage")
        relayLine(client, command);
    else if (cmdid == "blockuser")
        setMute(client, command);
    else if (cmdid == "moveroomreq")
        moveRoom(client, command);
    else if (cmdid == "flashquery")
        send(client, {{"cmdid", "flashquery"}, {"ip", command["ip"]}, {"result", 0}});
    else if (const auto handler = handlers_.constFind(cmdid); handler != handlers_.cend())
        (*handler)(sender, command);
}

void ChatServer::watchCommand(const QString& cmdid,
                              std::function<void(const ChatSender&, const QJsonObject&)> watcher) {
    watchers_.insert(cmdid, std::move(watcher));
}

ChatSender ChatServer::senderOf(Client& client) {
    return {client.identity.uid, client.roomId, client.identity.nickname,
            [this, &client](const QJsonObject& answer) { send(client, answer); }};
}

void ChatServer::handleLine(const QString& line, std::function<void(const ChatSender&)> handler) {
    lineHandlers_.insert(line, std::move(handler));
}

void ChatServer::handleCommand(const QString& cmdid,
                               std::function<void(const ChatSender&, const QJsonObject&)> handler) {
    handlers_.insert(cmdid, std::move(handler));
}

std::vector<qint64> ChatServer::viewersOf(int roomId) const {
    std::vector<qint64> uids;
    for (const auto& client : clients_) {
        if (client->signedIn && client->roomId == roomId)
            uids.push_back(client->identity.uid);
    }
    return uids;
}

void ChatServer::signIn(Client& client, const QJsonObject& command) {
    const auto matches = [&command](const Identity& identity) {
        return identity.uid == command["uid"].toInteger() && identity.gid == command["gid"].toInteger() &&
               identity.sid == command["sid"].toString() &&
               identity.timestamp == command["timestamp"].toInteger();
    };
    const auto issued = std::find_if(identities_.begin(), identities_.end(), matches);
    const bool valid =
        issued != identities_.end() &&
        command["ssid"].toString() == digestOf(issued->uid, issued->gid, digestText, issued->timestamp) &&
        std::any_of(world_.rooms.begin(), world_.rooms.end(),
                    [&command](const Room& room) { return room.id == command["roomid"].toInt(); });
    if (refusesSignIns || !valid) {
        send(client, {{"cmdid", "loginresp"}, {"result", 1}});
        return;
    }
    client.identity = *issued;
    client.roomId = command["roomid"].toInt();
    client.signedIn = true;
    send(client, loginReply(client));
    countViewers(client.roomId);
    sendVisitors(client);
}

QJsonObject ChatServer::visitorOf(const Client& client) const {
    const Account* account = world_.findAccount(int(client.identity.uid));
    const RoomGuard guard = account ? account->guards.value(client.roomId) : RoomGuard();
    const bool guards = guard.endTime > rovane::Clock::now().toSecsSinceEpoch();
    return {{"uid", QString::number(client.identity.uid)},
            {"ava", account ? account->avatarName : QString()},
            {"gu", guards ? guard.level : 0}};
}

void ChatServer::sendVisitors(Client& client) {
    QJsonArray visitors;
    for (int number = 0; number < kDemoVisitors; ++number) {
        const int guard = number < int(kDemoGuards.size()) ? kDemoGuards[number] : 0;
        visitors.append(QJsonObject{
            {"uid", QString::number(800'001 + (client.roomId + number) % 97)}, {"ava", "1"}, {"gu", guard}});
    }
    for (const auto& other : clients_) {
        if (other->signedIn && other->roomId == client.roomId && other->identity.uid != 0)
            visitors.append(visitorOf(*other));
    }
    send(client, {{"cmdid", "newava"}, {"data", visitors}});
    if (client.identity.uid == 0)
        return;
    for (const auto& other : clients_) {
        if (other.get() != &client && other->signedIn && other->roomId == client.roomId)
            send(*other, {{"cmdid", "noteava"}, {"data", QJsonArray{visitorOf(client)}}});
    }
}

QJsonObject ChatServer::loginReply(const Client& client) const {
    const bool isGuest = client.identity.uid == 0;
    QJsonObject viewer{{"permission", permissionOf(client)},
                       {"nickname", client.identity.nickname},
                       {"ip", client.socket->peerAddress().toString()}};
    if (!isGuest)
        viewer["emot"] = kAccountMascots;
    return {{"cmdid", "loginresp"}, {"result", 0}, {"data", QJsonArray{viewer}}};
}

void ChatServer::relayLine(Client& client, const QJsonObject& command) {
    if (client.identity.uid == 0)
        return send(client, {{"cmdid", "sysmsg"}, {"content", "登录后才能发言"}});
    if (isMuted(client))
        return send(client, {{"cmdid", "sysmsg"}, {"content", "你已被禁言，暂时不能发言"}});
    if (const auto handler = lineHandlers_.constFind(command["content"].toString().trimmed());
        handler != lineHandlers_.cend())
        return (*handler)(senderOf(client));
    QJsonObject line = lineOf(client, command);
    // A notice goes to its one receiver, and only from a manager.
    if (command.contains("speakinroom")) {
        if (permissionOf(client) < kManagerPermission)
            return;
        line["toid"] = command["toid"];
        for (const auto& other : clients_) {
            if (other->signedIn && other->identity.uid == command["toid"].toInteger())
                send(*other, line);
        }
        return;
    }
    line["toid"] = 0;
    push(client.roomId, line);
}

QJsonObject ChatServer::lineOf(const Client& client, const QJsonObject& command) const {
    QJsonObject line{{"cmdid", "chatmessage"},
                     {"fromuid", QString::number(client.identity.uid)},
                     {"fromname", client.identity.nickname},
                     {"content", command["content"]},
                     {"time", millisecondsNow()},
                     {"permission", permissionOf(client)},
                     {"msgc", command["msgc"]},
                     {"useemot", command["useemot"]},
                     {"usexuanzi", 0}};
    if (const Account* account = world_.findAccount(int(client.identity.uid)))
        line["level"] = account->level;
    return line;
}

void ChatServer::sayFor(const ChatSender& sender, const QString& content) {
    const auto client = std::ranges::find_if(clients_, [&sender](const auto& client) {
        return client->signedIn && client->identity.uid == sender.uid && client->roomId == sender.roomId;
    });
    if (client == clients_.end())
        return;
    QJsonObject line = lineOf(**client, {{"content", content}, {"msgc", 0}, {"useemot", 0}});
    line["toid"] = 0;
    push(sender.roomId, line);
}

void ChatServer::setMute(Client& client, const QJsonObject& command) {
    if (permissionOf(client) < kManagerPermission)
        return;
    const qint64 uid = command["uid"].toVariant().toLongLong();
    const int roomId = client.roomId;
    std::erase_if(mutes,
                  [uid, roomId](const ChatMute& mute) { return mute.uid == uid && mute.roomId == roomId; });
    const bool muting = command["action"].toVariant().toInt() != 0;
    if (muting)
        mutes.push_back({.roomId = roomId,
                         .uid = uid,
                         .name = command["name"].toString(),
                         .msg = command["msg"].toString(),
                         .ip = command["ip"].toString(),
                         .type = command["type"].toInt(1),
                         .operateName = client.identity.nickname,
                         .createTime = rovane::Clock::now().toSecsSinceEpoch()});
    push(roomId, {{"cmdid", "blockusernotify"},
                  {"uid", QString::number(uid)},
                  {"blockname", command["name"]},
                  {"type", command["type"]},
                  {"action", muting ? 1 : 0},
                  {"operatename", client.identity.nickname}});
}

void ChatServer::moveRoom(Client& client, const QJsonObject& command) {
    const int roomId = command["roomid"].toInt();
    const bool known = std::any_of(world_.rooms.begin(), world_.rooms.end(),
                                   [roomId](const Room& room) { return room.id == roomId; });
    if (!known || refusesMoves)
        return send(client, {{"cmdid", "moveroomresp"}, {"result", 1}});
    client.roomId = roomId;
    send(client, {{"cmdid", "moveroomresp"}, {"result", 0}, {"newchatroomid", roomId}});
    send(client, loginReply(client));
    sendVisitors(client);
    countViewers(roomId);
}

void ChatServer::send(Client& client, const QJsonObject& command) {
    client.outbox.push_back(command);
    // What is said within one turn goes out together.
    if (client.outbox.size() == 1)
        QMetaObject::invokeMethod(
            this,
            [this, socket = QPointer(client.socket)] {
                for (const auto& each : clients_) {
                    if (each->socket == socket)
                        flush(*each);
                }
            },
            Qt::QueuedConnection);
}

void ChatServer::flush(Client& client) {
    std::vector<QJsonObject> commands = std::exchange(client.outbox, {});
    if (disturbance_)
        std::ranges::transform(commands, commands.begin(),
                               [this](const QJsonObject& command) { return disturbance_->garble(command); });
    const auto write = [&](const QJsonDocument& document) {
        const QByteArray payload = document.toJson(QJsonDocument::Compact);
        const bool compressed = framing == Framing::Compressed ||
                                (framing == Framing::Automatic && payload.size() >= kCompressedFrom);
        client.socket->write(
            frameOf(payload, compressed, disturbance_ ? disturbance_->faultOfFrame() : FrameFault::None));
    };
    if (framing != Framing::Automatic || commands.size() == 1) {
        for (const QJsonObject& command : commands)
            write(QJsonDocument(command));
        return;
    }
    QJsonArray batch;
    for (const QJsonObject& command : commands)
        batch.append(command);
    write(QJsonDocument(batch));
}

void ChatServer::sayDemoLine() {
    QSet<int> rooms;
    for (const auto& client : clients_) {
        if (client->signedIn)
            rooms.insert(client->roomId);
    }
    for (const int roomId : rooms) {
        const DemoLine& line = demoLines()[random_.bounded(int(demoLines().size()))];
        const int viewer = random_.bounded(kDemoViewers);
        push(roomId, {{"cmdid", "chatmessage"},
                      {"fromuid", QString::number(800'001 + viewer)},
                      {"fromname", viewerName(viewer)},
                      {"content", line.text},
                      {"time", millisecondsNow()},
                      {"permission", kViewerPermission},
                      {"msgc", line.colour},
                      {"level", 3 + viewer * 2},
                      {"inweeklist", viewer == 0 ? 1 : 0},
                      {"toid", 0}});
    }
}

int ChatServer::permissionOf(const Client& client) const {
    if (client.identity.uid == 0)
        return 0;
    for (const Room& room : world_.rooms) {
        if (room.id == client.roomId)
            return room.managers.contains(int(client.identity.uid)) ? kManagerPermission : kViewerPermission;
    }
    return kViewerPermission;
}

bool ChatServer::isMuted(const Client& client) const {
    return std::any_of(mutes.begin(), mutes.end(), [&client](const ChatMute& mute) {
        return mute.roomId == client.roomId && mute.uid == client.identity.uid;
    });
}

}  // namespace sandbox
