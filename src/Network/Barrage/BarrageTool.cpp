#include "Network/Barrage/BarrageTool.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Network/Barrage/ChatViewerApi.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Platform/ProblemReportKit.h"
#include "Platform/Random.h"

#include <QJsonDocument>
#include <QTcpSocket>

namespace rovane {
namespace {

using chat::MessageType;

constexpr Duration kConnectTimeOut = 8s;
constexpr Duration kHeartBeat = 30s;
constexpr Duration kRetryDelay = 5s;
constexpr double kLongestSilence = 300;

constexpr int kSignedInElsewhere = 59;
constexpr int kNicknameRefused = 62;
constexpr int kNicknameRefusedToo = 63;
constexpr qint64 kAllMascotsPermission = 40;
constexpr qint64 kAllMascots = 0x7fff;

/// What the socket holds for the client; beyond it the server's sending waits.
constexpr qint64 kReadBuffer = 256 * 1024;
constexpr qint64 kReadChunk = 16 * 1024;

constexpr int kProtocolVersion = 12;
constexpr int kTryLiveSignIn = 2;

/// Entity forms of the characters that chat text may not carry as they are. "&" comes first for
/// encoding and last for decoding, so that "&amp;lt;" reads back as "&lt;".
const std::vector<std::pair<QString, QString>>& entities() {
    static const std::vector<std::pair<QString, QString>> table{
        {"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"<", "&lt;"}, {">", "&gt;"}};
    return table;
}

void log(const QString& text) {
    ProblemReportKit::shared().log("chat: " + text);
}

/// The digest by which the chat server knows that the identity came from the API.
QString signInDigest(const ChatIdentity& identity) {
    const QString text = identity.userUid + identity.userGid +
                         RVAPIConfig::shared().setting("chatDigestText").safeString() +
                         QString::number(identity.userTimeStamp);
    return CommonFunc::MD5Hash(text).toLatin1().toBase64();
}

}  // namespace

/// One socket, and the bytes it has delivered that make no whole frame yet.
struct BarrageTool::Link {
    /// Belongs to the client, so that one still closing goes with it.
    QTcpSocket* socket;
    chat::FrameReader reader;
    /// Its end has been handled; later reports of it are not.
    bool ended = false;
    /// The rest of what was received is read in the next turn.
    bool readsLater = false;
};

BarrageTool::BarrageTool() {
    subscribeConnectionCommands();
}

BarrageTool::~BarrageTool() {
    dropLink();
}

void BarrageTool::reset() {
    ipConnectIndex_ = 0;
    socketConnectNum_ = 0;
    isTryLive_ = false;
    identity_.anchorUid.clear();
    identity_.userRoomId.clear();
    identity_.userFansLevel.clear();
    identity_.anchorNickName.clear();
    servers_.clear();
    retryTimer_.stop();
    chatLogin_.reset();
}

void BarrageTool::on(const QString& cmdid, Owner owner, ChatCommands::Handler handler) {
    commands_.on(cmdid, std::move(owner), std::move(handler));
}

void BarrageTool::onFamily(const QString& prefix, Owner owner, ChatCommands::Handler handler) {
    commands_.onFamily(prefix, std::move(owner), std::move(handler));
}

void BarrageTool::onEvery(Owner owner, ChatCommands::Handler handler) {
    commands_.onEvery(std::move(owner), std::move(handler));
}

QObject* BarrageTool::listen(QObject* room) {
    listening_ = std::make_unique<Lifetime>(room);
    listener_ = room;
    return listening_->context();
}

void BarrageTool::stopListening(const QObject* room) {
    if (isListening(room))
        listening_.reset();
}

bool BarrageTool::isListening(const QObject* room) const {
    return room && listener() == room;
}

const QObject* BarrageTool::listener() const {
    return listening_ && listening_->context() ? listener_.data() : nullptr;
}

void BarrageTool::loadBarrageServerInfo(const RVRoomInfo& info) {
    identity_.anchorUid = info.uid;
    identity_.anchorNickName = info.nickname;
    identity_.userRoomId = info.ID;
    identity_.anchorGameId = info.gameId;
    servers_ = info.flashvars.servers;
    Random::shuffle(servers_);
    if (servers_.empty())
        log("the room has no chat server");
    else
        socketConnectNum_ = 0;
    emit didFinshloadInfo(info);
}

void BarrageTool::loadChatRoomInfo(const QString& anchorUid, Owner owner,
                                   std::function<void(bool loaded)> loaded) {
    identity_.anchorUid = anchorUid;
    const auto load = isTryLive_ ? ChatViewerApi::loadTryLiveChatMsg : ChatViewerApi::loadChatMsgWithAnchorId;
    // The identity is the client's, and comes whoever asked; only the telling goes with the asker.
    const auto callback = [owner = std::move(owner), loaded = std::move(loaded)](bool done) {
        if (owner.isAlive())
            callIfSet(loaded, done);
    };
    const auto failed = [callback] {
        log("the chat identity did not come");
        callback(false);
    };
    load(anchorUid, {
                        .owner = &chatLogin_,
                        .success =
                            [this, callback](const Json& reply) {
                                const Json data = reply["data"];
                                identity_.userGid = QString::number(data["gid"].safeInteger());
                                identity_.userUid = QString::number(data["uid"].safeInteger());
                                identity_.userSid = data["sid"].safeString();
                                identity_.isFollowed = data["isFollow"].safeBool();
                                identity_.userTimeStamp = qint32(data["timestamp"].safeInteger());
                                identity_.userRoomData = data["roomdata"].isNull()
                                                             ? std::nullopt
                                                             : std::optional(data["roomdata"].value());
                                callback(true);
                                if (state_ == BarrageState::Closed)
                                    connectIMServer();
                            },
                        .error = [failed](const Json&) { failed(); },
                        .failure = failed,
                    });
}

void BarrageTool::connectIMServer() {
    if (DeviceTool::runningInBackground() || state_ != BarrageState::Closed)
        return;
    if (servers_.empty())
        return log("no chat server to connect to");
    state_ = BarrageState::Connecting;
    // A new list may be shorter than the one that the index went through.
    const ChatServerAddress server = servers_[ipConnectIndex_ % servers_.size()];
    ipConnectIndex_ = (ipConnectIndex_ % servers_.size() + 1) % servers_.size();
    chatRoomID_ = server.chatroomId;
    // A socket left open by a move to another room cannot sign in again: a new one always starts.
    openLink(server);
    setState(state_);
}

void BarrageTool::openLink(const ChatServerAddress& server) {
    dropLink();
    link_ = std::make_unique<Link>(Link{.socket = new QTcpSocket(this)});
    const quint64 serial = ++linkSerial_;
    QTcpSocket* socket = link_->socket;
    socket->setReadBufferSize(kReadBuffer);
    connect(socket, &QTcpSocket::connected, this, [this, serial, socket] {
        // Commands are small and should not wait for the one before to be acknowledged.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (serial == linkSerial_)
            onConnected();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, serial] {
        if (serial == linkSerial_ && !link_->readsLater)
            read();
    });
    connect(socket, &QTcpSocket::errorOccurred, this, [this, serial] {
        if (serial == linkSerial_)
            onSocketEnded(true);
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, serial] {
        if (serial == linkSerial_)
            onSocketEnded(false);
    });
    socket->connectToHost(server.ip, quint16(server.port));
    connectTimeOut_.startOnce(kConnectTimeOut, [this] {
        log("the connection timed out");
        onSocketEnded(true);
    });
}

void BarrageTool::dropLink() {
    ++linkSerial_;
    if (!link_)
        return;
    QTcpSocket* socket = std::exchange(link_, {})->socket;
    socket->disconnect(this);
    if (socket->state() != QTcpSocket::ConnectedState) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    // What was written still goes out before the line closes.
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    socket->disconnectFromHost();
}

void BarrageTool::onConnected() {
    connectTimeOut_.stop();
    socketConnectNum_ = 0;
    lastRecMsgTime_ = 0;
    setState(BarrageState::Connected);
    sendLoginCommand();
    heartTimer_.startRepeating(kHeartBeat, [this] { sendHeartBeat(); });
}

void BarrageTool::onSocketEnded(bool failed) {
    if (!link_ || link_->ended)
        return;
    link_->ended = true;
    connectTimeOut_.stop();
    if (failed)
        ++socketConnectNum_;
    if (!servers_.empty() && socketConnectNum_ >= qsizetype(servers_.size())) {
        showFailure();
        closeSocket();
        return;
    }
    lastRecMsgTime_ = 0;
    if (link_ && state_ != BarrageState::Closed)
        loginChatServFailed("the connection ended");
    setState(state_);
}

void BarrageTool::read() {
    const quint64 serial = linkSerial_;
    int handled = 0;
    // A command may close or reset the client; the rest of the bytes then belong to nobody.
    while (serial == linkSerial_) {
        if (handled >= kMostCommandsATurn)
            return readLater();
        // A frame that holds no command still took its reading.
        if (const std::optional<QByteArray> text = link_->reader.takeFrame())
            handled += std::max(1, parsePacket(*text));
        else if (link_->socket->bytesAvailable() > 0)
            link_->reader.append(link_->socket->read(kReadChunk));
        else
            return;
    }
}

void BarrageTool::readLater() {
    link_->readsLater = true;
    const quint64 serial = linkSerial_;
    QMetaObject::invokeMethod(
        link_->socket,
        [this, serial] {
            if (serial != linkSerial_)
                return;
            link_->readsLater = false;
            read();
        },
        Qt::QueuedConnection);
}

void BarrageTool::loginChatServFailed(const QString& reason) {
    log(reason);
    closeSocket();
    retryTimer_.startOnce(kRetryDelay, [this] { retryConnectIMServer(); });
}

void BarrageTool::retryConnectIMServer() {
    if (socketConnectNum_ < qsizetype(servers_.size())) {
        lastRecMsgTime_ = 0;
        connectIMServer();
        return;
    }
    retryTimer_.stop();
    showFailure();
    closeSocket();
}

void BarrageTool::closeSocket() {
    setState(BarrageState::Closed);
    heartTimer_.stop();
    connectTimeOut_.stop();
    dropLink();
}

void BarrageTool::setState(BarrageState state) {
    state_ = state;
    emit didBarrageStatusChanged(state);
}

void BarrageTool::showFailure() {
    CommonFunc::showAlert("连接聊天服失败", {});
}

bool BarrageTool::isConnected() const {
    return link_ && link_->socket->state() == QTcpSocket::ConnectedState;
}

// Sending

bool BarrageTool::sendJson(const QJsonObject& command) {
    return sendJson(command, isTryLive_ ? MessageType::TryLiveCommand : MessageType::Command);
}

bool BarrageTool::sendActiveJson(const QJsonObject& command) {
    return sendJson(command, MessageType::Activity);
}

bool BarrageTool::sendActGuessJson(const QJsonObject& command) {
    return sendJson(command, MessageType::ActivityQuiz);
}

bool BarrageTool::sendJson(const QJsonObject& command, MessageType type) {
    if (!isConnected())
        return false;
    link_->socket->write(chat::frame(type, QJsonDocument(command).toJson(QJsonDocument::Indented)));
    return true;
}

bool BarrageTool::sendLoginCommand() {
    const RVSession& session = RVSession::shared();
    identity_.userNickName = session.isLogin() ? session.user().nickname : QString();
    const QString digest = signInDigest(identity_);
    QJsonObject command{
        {"cmdid", "loginreq"},
        {"roomid", integerValue(identity_.userRoomId)},
        {"model", DeviceTool::deviceModel()},
        {"os", DeviceTool::systemVersion()},
        {"chatroomid", integerValue(chatRoomID_)},
        {"uid", integerValue(identity_.userUid)},
        {"gid", integerValue(identity_.userGid)},
        {"sid", identity_.userSid},
        {"nickname", identity_.userNickName},
        {"t", isTryLive_ ? kTryLiveSignIn : 0},
        {"r", 0},
        {"imei", DeviceTool::openUUID()},
        {"timestamp", identity_.userTimeStamp},
        {"device", 1},
        {"fhost", isTryLive_ ? "tryuser" : "iphone"},
        {"ver", kProtocolVersion},
        {"ssid", digest},
    };
    if (identity_.userRoomData)
        command["roomdata"] = *identity_.userRoomData;
    return sendJson(command);
}

bool BarrageTool::sendNoticeCommand(const QString& text, const QString& toId) {
    if (text.isEmpty())
        return false;
    return sendJson({
        {"cmdid", "chatmessage"},
        {"speakinroom", 0},
        {"toid", integerValue(toId)},
        {"fromid", identity_.userGid},
        {"content", htmlEntiyEncode(text)},
        {"usexuanzi", 0},
        {"time", 0},
    });
}

bool BarrageTool::sendGiftCommand(const QJsonObject& gift) {
    const qint64 id = Json(gift)["id"].safeInteger();
    const qint64 count = Json(gift)["count"].safeInteger();
    if (id <= 0 || count <= 0)
        return false;
    return sendJson({{"cmdid", "Gift.Use"}, {"pid", id}, {"count", count}});
}

bool BarrageTool::sendUseFireCommand(int level) {
    return sendJson({{"cmdid", "usefire"}, {"bp", level}});
}

bool BarrageTool::sendCdnCommand(int cdnIndex, int quality, qint64 swip) {
    QJsonObject command{{"cmdid", "cdn"}, {"swline", cdnIndex}, {"swrate", quality}};
    if (swip != 0)
        command["swip"] = swip;
    return sendJson(command);
}

bool BarrageTool::sendIPCommand(const QString& address) {
    if (CommonFunc::isEmptyString(address))
        return false;
    return sendJson({{"cmdid", "flashquery"}, {"ip", address}, {"playnum", DeviceTool::openUUID()}},
                    MessageType::StreamQuery);
}

bool BarrageTool::sendSwitchRoomCommand(const QString& roomId) {
    if (roomId.isEmpty())
        return false;
    return sendJson({{"cmdid", "moveroomreq"}, {"roomid", integerValue(roomId)}}, MessageType::Command);
}

void BarrageTool::sendHeartBeat() {
    if (!isConnected())
        return;
    if (lastRecMsgTime_ > 0 && Clock::secondsSinceEpoch() - lastRecMsgTime_ >= kLongestSilence) {
        log("the chat server has been silent");
        closeSocket();
        retryConnectIMServer();
        return;
    }
    link_->socket->write(chat::frame(MessageType::HeartBeat));
}

QString BarrageTool::htmlEntiyEncode(const QString& text) {
    QString encoded = text;
    for (const auto& [character, entity] : entities())
        encoded.replace(character, entity);
    return encoded;
}

QString BarrageTool::htmlEntiyDecode(const QString& text) {
    QString decoded = text;
    for (auto entry = entities().rbegin(); entry != entities().rend(); ++entry)
        decoded.replace(entry->second, entry->first);
    return decoded;
}

// Receiving

int BarrageTool::parsePacket(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject())
        parsePacketData(document.object());
    else if (document.isArray())
        parsePacketDataArray(document.array());
    return document.isObject() ? 1 : int(document.array().size());
}

void BarrageTool::parsePacketDataArray(const QJsonArray& commands) {
    const quint64 serial = linkSerial_;
    for (const QJsonValue& command : commands) {
        if (serial != linkSerial_)
            return;
        if (command.isObject())
            parsePacketData(command.toObject());
    }
}

void BarrageTool::parsePacketData(const QJsonObject& command) {
    lastRecMsgTime_ = Clock::secondsSinceEpoch();
    commands_.dispatch(Json(command)["cmdid"].safeString(), command);
}

void BarrageTool::subscribeConnectionCommands() {
    on("loginresp", this, [this](const QJsonObject& reply) { handleLoginResponse(reply); });
    on("error", this, [this](const QJsonObject& command) { handleError(command); });
    on("moveroomresp", this, [this](const QJsonObject& command) { handleMoveRoom(command); });
    on("getuc", this, [this](const QJsonObject& command) {
        emit didRecivedCntChange(Json(command)["count"].safeInteger());
    });
    on("Level.Fans", this, [this](const QJsonObject& command) {
        if (const Json level = Json(command)["level"]; !level.isNull())
            identity_.userFansLevel = level.safeString();
    });
}

void BarrageTool::handleLoginResponse(const QJsonObject& reply) {
    const Json json(reply);
    if (json["result"].isNull() || json["result"].safeInteger() != 0)
        return loginChatServFailed("the sign-in was refused");
    state_ = BarrageState::SignedIn;
    const Json first = json["data"].at(0);
    if (!first["permission"].isNull())
        identity_.userFansPermission = first["permission"].safeInteger();
    if (first.safeDict().contains("emot"))
        identity_.girlEmoPermission = CommonFunc::getGirlCodeByEmot(first["emot"].safeString());
    if (!first["nickname"].isNull())
        identity_.userNickName = first["nickname"].safeString();
    if (!CommonFunc::isEmptyString(first["ip"].safeString()))
        sendIPCommand(first["ip"].safeString());
    if (identity_.userFansPermission == kAllMascotsPermission)
        identity_.girlEmoPermission = kAllMascots;
    setState(BarrageState::SignedIn);
    emit didLoginBarrageServer(reply);
}

void BarrageTool::handleError(const QJsonObject& command) {
    const qint64 code = Json(command)["code"].safeInteger();
    if (code == kSignedInElsewhere)
        closeSocket();
    else if (code == kNicknameRefused || code == kNicknameRefusedToo)
        log(QString("the nickname was refused (%1)").arg(code));
    else
        loginChatServFailed(QString("the chat server reported error %1").arg(code));
    emit didRecivedErrorCode(QString::number(code));
}

void BarrageTool::handleMoveRoom(const QJsonObject& command) {
    if (Json(command)["result"].safeInteger() == 1)
        state_ = BarrageState::Closed;
    RVSwitchRoomTool::shared().didSwitchRoomResp(command);
}

}  // namespace rovane
