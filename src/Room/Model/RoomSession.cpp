#include "Room/Model/RoomSession.h"

#include "Account/Model/UserTool.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Prompter.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/Barrage/RVSwitchRoomTool.h"
#include "Network/LAG/LagReportTool.h"
#include "Platform/Device.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RoomPlayer.h"
#include "Room/Model/ChatColours.h"
#include "Room/Model/ChatViewer.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomChatListener.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomFanSign.h"

namespace rovane {

RoomSession::RoomSession(RoomPlayer& player, MiniPlayer& miniPlayer, Rules rules)
    : player_(player), miniPlayer_(miniPlayer), rules_(rules) {
    followStanding();
}

void RoomSession::followStanding() {
    // Subscribed before any room's chat, so that the standing is read before the room hears the sign-in.
    BarrageTool& chat = BarrageTool::shared();
    connect(&chat, &BarrageTool::didLoginBarrageServer, this, [this](const QJsonObject& answer) {
        if (!hearsChat())
            return;
        standing_.readSignInAnswer(Json(answer));
        emit standingChanged(standing_);
    });
    chat.on("Level.Fans", this, [this](const QJsonObject& command) {
        if (!hearsChat())
            return;
        standing_.readFansLevel(Json(command));
        emit standingChanged(standing_);
    });
    connect(&chat, &BarrageTool::didBarrageStatusChanged, this, [this](BarrageState state) {
        if (state == BarrageState::Closed)
            emit chatClosed();
    });
}

bool RoomSession::hearsChat() const {
    return chat_ && BarrageTool::shared().isListening(chat_);
}

void RoomSession::setFollowed(bool followed) {
    standing_.followed = followed;
}

void RoomSession::askToFollow(bool follow) {
    if (standing_.followed == follow || !info_ || info_->uid.isEmpty())
        return;
    const auto restore = [this] { emit followStateKnown(standing_.followed); };
    const auto request = follow ? UserTool::followUser : UserTool::unfollowUser;
    request(info_->uid, {
                            .owner = &load_,
                            .success =
                                [this, follow](const Json&) {
                                    setFollowed(follow);
                                    emit followStateKnown(follow);
                                },
                            .error =
                                [restore](const Json& reply) {
                                    CommonFunc::showAlert(reply["message"].safeString());
                                    restore();
                                },
                            .failure = restore,
                        });
}

RoomSession::~RoomSession() {
    if (!left_)
        close();
}

RVRoomInfo RoomSession::knownInfo() const {
    return info_ ? *info_ : RVRoomInfo::fromRoomConfig(config_);
}

void RoomSession::enter(const RVRoomConfig& config, std::optional<RVRoomInfo> carried) {
    load_.reset();
    config_ = config;
    info_.reset();
    standing_.followed = false;
    standing_.fansLevel.clear();
    setFanSigned(false);
    if (!rules_.broadcasts) {
        CurrentRoom::shared().setConfig(config);
        RVCdnTool::shared().setCrrentVid(config.videoId);
    }
    miniPlayer_.closeUnless(config.ID);
    if (carried)
        setInfo(*carried);
    if (!rules_.keepsChatOpen)
        leaveChat();
    resetChat();
}

void RoomSession::loadInfo(const QString& chatMovesFrom) {
    if (rules_.reportsLag && !reportsLag_) {
        LagReportTool::shared().connectToServer();
        reportsLag_ = true;
    }
    if (config_.ID.isEmpty())
        return failedToEnter();
    // First of the room's requests: the picture of the room's own stream waits for this reply.
    LiveTool::loadRoomInfoWithRoomId(config_.ID, {
                                                     .owner = &load_,
                                                     .success =
                                                         [this, chatMovesFrom](const Json& reply) {
                                                             const Json data = reply["data"];
                                                             if (data["id"].safeString().isEmpty())
                                                                 return failedToEnter();
                                                             setInfo(RVRoomInfo::fromJson(data));
                                                             emit infoArrived(data);
                                                             joinChat(chatMovesFrom);
                                                         },
                                                     .error = [this](const Json&) { emit infoFailed(true); },
                                                     .failure = [this] { emit infoFailed(false); },
                                                 });
    if (RVSession::shared().isLogin())
        loadSignedInState();
}

std::optional<RVRoomInfo> RoomSession::preloadInfo() {
    if (!config_.preloadCdn())
        return std::nullopt;
    const RVRoomInfo known = knownInfo();
    CurrentRoom::shared().setInfo(known);
    return known;
}

void RoomSession::joinKnownRoom() {
    if (info_)
        joinChat({});
}

void RoomSession::failedToEnter() {
    Prompter::shared().showAlert("进入直播间失败", {}, {"确定"}, [session = QPointer(this)](int) {
        if (session)
            emit session->leaveWanted();
    });
}

void RoomSession::setInfo(const RVRoomInfo& info) {
    info_ = info;
    if (!rules_.broadcasts)
        CurrentRoom::shared().setInfo(info);
}

void RoomSession::loadSignedInState() {
    UserTool::recordWatch(config_.ID, {});
    UserTool::userRichUpdate();
    RoomFanSign::loadStatus(config_.ID, &load_, [this](bool signedToday) { setFanSigned(signedToday); });
    if (rules_.refreshesViewer)
        UserTool::getUserInfo({});
}

void RoomSession::setFanSigned(bool signedToday) {
    fanSigned_ = signedToday;
    emit fanSignedChanged(signedToday);
}

void RoomSession::signAsFan(std::function<void(qint64 coins)> signedNow, Action signedEarlier) {
    if (fanSigned_)
        return CommonFunc::showAlert("已经签到过了");
    RoomFanSign::sign(
        config_.ID, &load_,
        [this, signedNow = std::move(signedNow)](qint64 coins) {
            setFanSigned(true);
            signedNow(coins);
        },
        [this, signedEarlier = std::move(signedEarlier)] {
            setFanSigned(true);
            if (signedEarlier)
                signedEarlier();
        });
}

void RoomSession::forgetFanSign() {
    setFanSigned(false);
}

void RoomSession::resetChat() {
    BarrageTool& client = BarrageTool::shared();
    client.reset();
    listen();
    ChatColours::shared().startRoom();
    emit chatReset();
}

void RoomSession::joinChat(const QString& movesFrom) {
    BarrageTool& client = BarrageTool::shared();
    listen();
    const bool open = client.connectState() != BarrageState::Closed;
    client.loadBarrageServerInfo(*info_);
    ChatViewer::load(info_->uid, rules_.onTrial, &load_,
                     [this](const std::optional<ChatViewer>& viewer) { viewerLoaded(viewer); });
    if (!rules_.keepsChatOpen || !open)
        return;
    RVSwitchRoomTool::switchRoomToolSwitchRoomFrom(movesFrom, info_->ID, [this](bool) {
        if (BarrageTool::shared().connectState() == BarrageState::Closed)
            moveRefused();
    });
}

void RoomSession::viewerLoaded(const std::optional<ChatViewer>& viewer) {
    if (viewer) {
        standing_.uid = viewer->signIn.uid;
        standing_.gid = viewer->signIn.gid;
        standing_.nickname = viewer->signIn.nickname;
        standing_.followed = viewer->followed;
    }
    emit followStateKnown(standing_.followed);
    RVCdnTool::shared().setCrrentGid(standing_.gid);
    if (viewer)
        BarrageTool::shared().signIn(viewer->signIn);
}

void RoomSession::listen() {
    if (chat_)
        chat_->listen();
}

void RoomSession::moveRefused() {
    // A socket that the server would not move can send nothing more: a new one joins the room.
    BarrageTool& client = BarrageTool::shared();
    client.closeSocket();
    client.connectIMServer();
}

void RoomSession::rejoinChat() {
    if (!info_)
        return;
    leaveChat();
    resetChat();
    joinChat({});
}

void RoomSession::closeChatConnection() {
    BarrageTool::shared().closeSocket();
}

void RoomSession::leaveChat() {
    BarrageTool& client = BarrageTool::shared();
    // A room opened over this one has the chat now; one in the background listens to nobody.
    const QObject* listener = client.listener();
    if (!chat_ || (listener && listener != chat_))
        return;
    client.closeSocket();
    client.reset();
    // The page's chat may be gone already, when the page goes: it is only compared, never called.
    client.stopListening(chat_);
    ChatColours::shared().leaveRoom();
}

bool RoomSession::playsInBackground() const {
    if (!RVSettings::shared().isAppBackPlay() || !player_.isPlaying())
        return false;
    if (info_)
        info_->updateAppBackgroundAudioInfo();
    return true;
}

void RoomSession::leave(std::optional<RoomHandOver> toMiniPlayer) {
    if (left_)
        return;
    // A broadcast plays no stream of the room's: the page's publisher sends the camera's.
    if (rules_.broadcasts)
        return close();
    const bool handsOver = toMiniPlayer && player_.isPlaying() && !RVSettings::shared().suspendClosed();
    if (handsOver) {
        toMiniPlayer->roomInfo = knownInfo();
        miniPlayer_.takeOver(player_, std::move(*toMiniPlayer));
    } else {
        emit streamEnding();
        player_.shutDown();
        Device::shared().setNowPlaying(std::nullopt);
    }
    close();
}

void RoomSession::close() {
    left_ = true;
    load_.reset();
    leaveChat();
    if (rules_.keepsChatOpen)
        RVSwitchRoomTool::switchRoomToolLeaveRoom();
    if (rules_.reportsLag)
        LagReportTool::shared().closeSocket();
    info_.reset();
    if (!rules_.broadcasts)
        CurrentRoom::shared().clear();
}

}  // namespace rovane
