#include "Network/Barrage/BarrageTool.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Platform/Device.h"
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

constexpr int kNicknameRefused = 62;
constexpr int kNicknameRefusedToo = 63;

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

/// The digest by which the chat server knows that the sign-in came from the API.
QString signInDigest(const ChatSignIn& signIn) {
    const QString text = signIn.uid + signIn.gid + signIn.digestText + QString::number(signIn.timestamp);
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
    connect(&Device::shared(), &Device::enteredForeground, this, [this] {
        if (std::exchange(connectsOnReturn_, false))
            connectIMServer();
    });
}

BarrageTool::~BarrageTool() {
    dropLink();
}

void BarrageTool::reset() {
    ipConnectIndex_ = 0;
    socketConnectNum_ = 0;
    roomId_.clear();
    servers_.clear();
    retryTimer_.stop();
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
    roomId_ = info.ID;
    servers_ = info.flashvars.servers;
    Random::shuffle(servers_);
    if (servers_.empty())
        log("the room has no chat server");
    else
        socketConnectNum_ = 0;
    emit didFinshloadInfo(info);
}

void BarrageTool::signIn(ChatSignIn signIn) {
    signIn_ = std::move(signIn);
    if (state_ == BarrageState::Closed)
        connectIMServer();
}

void BarrageTool::connectIMServer() {
    if (state_ != BarrageState::Closed)
        return;
    // The background puts a connection off, not away: a room opened meanwhile would never hear its chat.
    if (DeviceTool::runningInBackground()) {
        connectsOnReturn_ = true;
        return;
    }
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
    if (!servers_.empty() && socketConnectNum_ >= qsizetype(servers_.size()))
        return fail();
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
    fail();
}

void BarrageTool::closeSocket() {
    connectsOnReturn_ = false;
    setState(BarrageState::Closed);
    heartTimer_.stop();
    connectTimeOut_.stop();
    dropLink();
}

void BarrageTool::setState(BarrageState state) {
    state_ = state;
    emit didBarrageStatusChanged(state);
}

void BarrageTool::fail() {
    closeSocket();
    emit connectionFailed();
}

bool BarrageTool::isConnected() const {
    return link_ && link_->socket->state() == QTcpSocket::ConnectedState;
}

// Sending

bool BarrageTool::sendJson(const QJsonObject& command) {
    return sendJson(signIn_.tryLive ? MessageType::TryLiveCommand : MessageType::Command, command);
}

bool BarrageTool::sendActiveJson(const QJsonObject& command) {
    return sendJson(MessageType::Activity, command);
}

bool BarrageTool::sendActGuessJson(const QJsonObject& command) {
    return sendJson(MessageType::ActivityQuiz, command);
}

bool BarrageTool::sendJson(MessageType type, const QJsonObject& command) {
    if (!isConnected())
        return false;
    link_->socket->write(chat::frame(type, QJsonDocument(command).toJson(QJsonDocument::Indented)));
    return true;
}

bool BarrageTool::sendLoginCommand() {
    QJsonObject command{
        {"cmdid", "loginreq"},
        {"roomid", integerValue(roomId_)},
        {"model", DeviceTool::deviceModel()},
        {"os", DeviceTool::systemVersion()},
        {"chatroomid", integerValue(chatRoomID_)},
        {"uid", integerValue(signIn_.uid)},
        {"gid", integerValue(signIn_.gid)},
        {"sid", signIn_.sid},
        {"nickname", signIn_.nickname},
        {"t", signIn_.tryLive ? kTryLiveSignIn : 0},
        {"r", 0},
        {"imei", DeviceTool::openUUID()},
        {"timestamp", signIn_.timestamp},
        {"device", 1},
        {"fhost", signIn_.tryLive ? "tryuser" : "iphone"},
        {"ver", kProtocolVersion},
        {"ssid", signInDigest(signIn_)},
    };
    if (signIn_.roomData)
        command["roomdata"] = *signIn_.roomData;
    return sendJson(command);
}

bool BarrageTool::sendSwitchRoomCommand(const QString& roomId) {
    if (roomId.isEmpty())
        return false;
    return sendJson(MessageType::Command, {{"cmdid", "moveroomreq"}, {"roomid", integerValue(roomId)}});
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
}

void BarrageTool::handleLoginResponse(const QJsonObject& reply) {
    const Json json(reply);
    if (json["result"].isNull() || json["result"].safeInteger() != 0)
        return loginChatServFailed("the sign-in was refused");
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
