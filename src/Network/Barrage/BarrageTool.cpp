#include "Network/Barrage/BarrageTool.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Chat/Model/RVChatMessage.h"
#include "Chat/Model/RVEmojiFile.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Platform/ProblemReportKit.h"
#include "Platform/Random.h"
#include "Room/Model/LiveTool.h"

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
constexpr qint64 kChatGift = 2;
constexpr qint64 kHighestPlainDisplay = 29;

constexpr int kProtocolVersion = 12;
constexpr int kTryLiveSignIn = 2;

/// Entity forms of the characters that chat text may not carry as they are. "&" comes first for
/// encoding and last for decoding, so that "&amp;lt;" reads back as "&lt;".
const std::vector<std::pair<QString, QString>>& entities() {
    static const std::vector<std::pair<QString, QString>> table{
        {"&", "&amp;"}, {"\"", "&quot;"}, {"'", "&apos;"}, {"<", "&lt;"}, {">", "&gt;"}};
    return table;
}

using Forward = void (RVBarrageDelegate::*)(const QJsonObject&);

/// Commands that go to the room as they are.
const QHash<QString, Forward>& forwardedCommands() {
    static const QHash<QString, Forward> table{
        {"live", &RVBarrageDelegate::didRecivedLiveStatusChangedNotify},
        {"usefire", &RVBarrageDelegate::didRecivedFirework},
        {"Level.FwGet", &RVBarrageDelegate::didRecivedFirework},
        {"Level.FwList", &RVBarrageDelegate::didRecivedFirework},
        {"blockusernotify", &RVBarrageDelegate::didRecivedBlockUserNotify},
        {"notetips", &RVBarrageDelegate::didRecivedTips},
        {"warningroom", &RVBarrageDelegate::didRecivedWarningRoom},
        {"checkipsafe", &RVBarrageDelegate::didRecieveSafePayMsg},
        {"notepopup", &RVBarrageDelegate::didRecieveNotePopup},
        {"flashquery", &RVBarrageDelegate::didRecivedFlashquery},
        {"Gift.AprilAwardNotify", &RVBarrageDelegate::didRecivedGiftAprilAwardNotify},
        {"like", &RVBarrageDelegate::didRecivedLike},
        {"newava", &RVBarrageDelegate::didRecivedVistor},
        {"noteava", &RVBarrageDelegate::didRecivedVistor},
        {"Gold.UpCheck", &RVBarrageDelegate::didRecivedGoldUpCheck},
        {"notebcheck", &RVBarrageDelegate::didRecivedUpSMSResult},
        {"startad", &RVBarrageDelegate::didRecivedStartAD},
        {"signmsg", &RVBarrageDelegate::didRecivedSignMsg},
        {"Guess.List", &RVBarrageDelegate::didReciveGuessList},
        {"Guess.Modify", &RVBarrageDelegate::didRecivGuessModify},
        {"Guess.End", &RVBarrageDelegate::didReciveGuessEnd},
        {"Guess.Stop", &RVBarrageDelegate::didReciveGuessStop},
        {"Guess.Notify", &RVBarrageDelegate::didReciveGuessNotify},
    };
    return table;
}

using SgsForward = void (RVSgsBarrageDelegate::*)(const QJsonObject&);

const QHash<QString, SgsForward>& partnerGameCommands() {
    static const QHash<QString, SgsForward> table{
        {"sgsonlinetm", &RVSgsBarrageDelegate::didRecievedSanguoshaGiftState},
        {"sgsontime", &RVSgsBarrageDelegate::didRecievedSanguoshaGiftInfo},
        {"sgsget", &RVSgsBarrageDelegate::didRecievedSgsGetPresentResult},
    };
    return table;
}

bool isActivity(const QString& cmdid) {
    return cmdid.startsWith("timegift") || cmdid.startsWith("JS_");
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

RVBarrageDelegate::~RVBarrageDelegate() {
    if (client_ && client_->barrageDelegate() == this)
        client_->setBarrageDelegate(nullptr);
}

RVSgsBarrageDelegate::~RVSgsBarrageDelegate() {
    if (client_)
        client_->setSgsBarrageDelegate(nullptr);
}

/// One socket, and the bytes it has delivered that make no whole frame yet.
struct BarrageTool::Link {
    /// Belongs to the client, so that one still closing goes with it.
    QTcpSocket* socket;
    chat::FrameReader reader;
    /// Its end has been handled; later reports of it are not.
    bool ended = false;
};

BarrageTool::BarrageTool() = default;

BarrageTool::~BarrageTool() {
    setBarrageDelegate(nullptr);
    setSgsBarrageDelegate(nullptr);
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

void BarrageTool::setBarrageDelegate(RVBarrageDelegate* receiver) {
    barrageDelegate_ = receiver;
    if (receiver)
        receiver->client_ = this;
}

void BarrageTool::setSgsBarrageDelegate(RVSgsBarrageDelegate* receiver) {
    if (sgsBarrageDelegate_ && sgsBarrageDelegate_ != receiver)
        sgsBarrageDelegate_->client_ = nullptr;
    sgsBarrageDelegate_ = receiver;
    if (receiver)
        receiver->client_ = this;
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
    if (barrageDelegate_)
        barrageDelegate_->didFinshloadInfo(info);
}

void BarrageTool::loadChatRoomInfo(const QString& anchorUid, Owner owner,
                                   std::function<void(bool loaded)> loaded) {
    identity_.anchorUid = anchorUid;
    const auto load = isTryLive_ ? LiveTool::loadTryLiveChatMsg : LiveTool::loadChatMsgWithAnchorId;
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
    connect(socket, &QTcpSocket::connected, this, [this, serial, socket] {
        // Commands are small and should not wait for the one before to be acknowledged.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (serial == linkSerial_)
            onConnected();
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, serial] {
        if (serial == linkSerial_)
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
    link_->reader.append(link_->socket->readAll());
    // A command may close or reset the client; the rest of the bytes then belong to nobody.
    while (serial == linkSerial_) {
        const std::optional<QByteArray> text = link_->reader.takeFrame();
        if (!text)
            return;
        parsePacket(*text);
    }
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
    if (barrageDelegate_)
        barrageDelegate_->didBarrageStatusChanged(state);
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

bool BarrageTool::sendMsgCommand(const RVChatMessage& message) {
    if (message.text.isEmpty())
        return false;
    const qint64 code = RVEmojiFile::shared().getEmojisCodeByText(message.text) & identity_.girlEmoPermission;
    return sendJson({
        {"cmdid", "chatmessage"},
        {"toid", 0},
        {"style", QJsonArray{QJsonObject{{"color", "black"}}}},
        {"extra", "Iphone"},
        {"content", htmlEntiyEncode(message.text)},
        {"useemot", code > 0 ? QString("1#%1;").arg(code) : QString()},
        {"userxuanzi", 1},
        {"dlt", 15},
        {"msgs", message.fullSize},
        {"msgc", message.msgc},
        {"msgm", message.fullMode},
    });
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

bool BarrageTool::parsePacket(const QByteArray& text) {
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isObject())
        parsePacketData(document.object());
    else if (document.isArray())
        parsePacketDataArray(document.array());
    return document.isObject() || document.isArray();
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
    const Json json(command);
    const QString cmdid = json["cmdid"].safeString();
    if (barrageDelegate_)
        barrageDelegate_->didRecivedServerData(command);
    lastRecMsgTime_ = Clock::secondsSinceEpoch();

    if (const auto forward = forwardedCommands().find(cmdid); forward != forwardedCommands().end()) {
        if (barrageDelegate_)
            (barrageDelegate_->*forward.value())(command);
    } else if (const auto game = partnerGameCommands().find(cmdid); game != partnerGameCommands().end()) {
        if (sgsBarrageDelegate_)
            (sgsBarrageDelegate_->*game.value())(command);
    } else if (isActivity(cmdid)) {
        if (barrageDelegate_)
            barrageDelegate_->didRecivedActivity(command);
    } else if (cmdid == "error") {
        handleError(command);
    } else if (cmdid == "loginresp") {
        handleLoginResponse(command);
    } else if (cmdid == "getuc") {
        if (barrageDelegate_)
            barrageDelegate_->didRecivedCntChange(json["count"].safeInteger());
    } else if (cmdid == "chatmessage" || cmdid == "thirdchatmsg") {
        handleChatLine(command);
    } else if (cmdid == "Gift.Use") {
        handleGift(command);
    } else if (cmdid == "Level.Fans") {
        if (!json["level"].isNull())
            identity_.userFansLevel = json["level"].safeString();
    } else if (cmdid == "notefanslevel" || cmdid == "notevlevel") {
        const char* name = cmdid == "notefanslevel" ? "fansname" : "vname";
        if (command.contains("data") && barrageDelegate_)
            barrageDelegate_->didRecivedWelcome(
                command, QString("欢迎%1进入直播间").arg(json["data"][name].safeString()));
    } else if (cmdid == "firebro" || cmdid == "wwfirebro") {
        handleFireworkBroadcast(command);
    } else if (cmdid == "sysmsg") {
        const QString content = json["content"].safeString();
        if (!content.isEmpty() && barrageDelegate_)
            barrageDelegate_->didRecivedBarrageMessage(command, content, 2);
    } else if (cmdid == "moveroomresp") {
        handleMoveRoom(command);
    } else if (cmdid == "active_come_santa") {
        handleSantaVisit(command);
    }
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
    if (barrageDelegate_)
        barrageDelegate_->didLoginBarrageServer(reply);
}

void BarrageTool::handleError(const QJsonObject& command) {
    const qint64 code = Json(command)["code"].safeInteger();
    if (code == kSignedInElsewhere)
        closeSocket();
    else if (code == kNicknameRefused || code == kNicknameRefusedToo)
        log(QString("the nickname was refused (%1)").arg(code));
    else
        loginChatServFailed(QString("the chat server reported error %1").arg(code));
    if (barrageDelegate_)
        barrageDelegate_->didRecivedErrorCode(QString::number(code));
}

void BarrageTool::handleChatLine(const QJsonObject& command) {
    const QString decoded = htmlEntiyDecode(Json(command)["content"].safeString());
    QJsonObject copy = command;
    copy["content"] = decoded;
    RVChatMessage message = RVChatMessage::fromJson(command);
    const Json line(copy);
    if (integerValue(message.toid) > 0) {
        if (barrageDelegate_)
            barrageDelegate_->didRecivedNotice(copy, decoded);
    } else if (!decoded.isEmpty() &&
               (line["dp"].isNull() || line["dp"].safeInteger() <= kHighestPlainDisplay)) {
        const qint64 sender = line["fromuid"].safeInteger();
        message.getBrgColor(sender > 0 && sender == integerValue(identity_.userUid));
    }
    message.dict = copy;
    if (barrageDelegate_)
        barrageDelegate_->didRecivedBarrage(copy, message);
}

void BarrageTool::handleGift(const QJsonObject& command) {
    const Json data = Json(command)["data"];
    if (!command.contains("data"))
        return;
    const QString text = giftText(data);
    if (!barrageDelegate_)
        return;
    QJsonObject dressed = data.safeDict();
    const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
    const bool anchorIsMan = room && room->gender == 1;
    // A man in the room gets the counterpart of this one gift.
    if (data["tid"].safeInteger() == 5 && data["name"].safeString() == "女朋友" && anchorIsMan) {
        const QString picture = RVGiftModel::maleGiftPicture();
        dressed["name"] = "男盆友";
        dressed["desc"] = "让我的臂膀变成你的城墙!";
        dressed["mobileimg"] = picture;
        dressed["icon"] = picture;
        dressed["image"] = picture;
    }
    QJsonObject copy = command;
    copy["data"] = dressed;
    barrageDelegate_->didRecivedGift(copy, text);
}

QString BarrageTool::giftText(const Json& data) {
    const bool throughChat = !data["type"].isNull() && data["type"].safeInteger() == kChatGift;
    QString classifier = data["classifier"].safeString();
    if (throughChat && classifier.isEmpty())
        classifier = "个";
    return QString(throughChat ? "%1通过聊天送%2%3%4" : "%1送给主播%2%3%4")
        .arg(data["nickname"].safeString())
        .arg(data["count"].safeInteger())
        .arg(classifier, data["name"].safeString());
}

void BarrageTool::handleFireworkBroadcast(const QJsonObject& command) {
    const Json json(command);
    if (!json["roomid"].isNull() && json["roomid"].safeInteger() == integerValue(identity_.userRoomId)) {
        if (barrageDelegate_)
            barrageDelegate_->didRecivedFirework(command);
        return;
    }
    const QString text = QString("%1在%2的直播间点燃了%3")
                             .arg(json["name"].safeString(), json["ownername"].safeString(),
                                  RVFireTool::getFireworkName(json["bp"].safeInteger()));
    if (barrageDelegate_)
        barrageDelegate_->didRecivedBarrageMessage(command, text, 1);
}

void BarrageTool::handleSantaVisit(const QJsonObject& command) {
    const QString source = Json(command)["source"].safeString();
    if (!barrageDelegate_)
        return;
    if (source == "sword")
        barrageDelegate_->didRecivedGoldEggSc(command);
    else if (source == "bonus")
        barrageDelegate_->didRecivedBonus(command);
}

void BarrageTool::handleMoveRoom(const QJsonObject& command) {
    if (Json(command)["result"].safeInteger() == 1)
        state_ = BarrageState::Closed;
    RVSwitchRoomTool::shared().didSwitchRoomResp(command);
}

}  // namespace rovane
