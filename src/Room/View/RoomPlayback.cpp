#include "Room/View/RoomPlayback.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Network/RVNetWorkManager.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayInfoCenter.h"
#include "Player/Model/RVPlayVideoTool.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/View/VARizoInfoController.h"

#include <QScopedValueRollback>

namespace rovane {
namespace {

/// The room's game as the label, its title and anchor as the parameters of a play's analytics event.
void trackPlayEvent(const QString& name, const QString& label = {}) {
    const RVRoomInfo* info = CurrentRoom::shared().info();
    const RVStatTool::Parameters about{{"title", info ? info->title : QString()},
                                       {"anchor", info ? info->nickname : QString()}};
    if (label.isEmpty())
        RVStatTool::liveSuccessEvent(name, info ? info->gameName : QString(), about);
    else
        RVStatTool::trackEvent(name, label, about);
}

}  // namespace

RoomPlayback::RoomPlayback(VideoPlayer& player) : player_(player) {
    connect(&player, &VideoPlayer::videoPlayerLoadType, this, &RoomPlayback::onLoadType);
    connect(&player, &VideoPlayer::playerDidSelectedIndexPath, this, &RoomPlayback::onLineChosen);
    connect(&player, &VideoPlayer::videoPlayerRefreshClick, this, [this] {
        RVStatTool::trackEvent("gamelive_refresh");
        play();
    });
    connect(&player, &VideoPlayer::videoPlayerMobileContinueClick, this, [this] {
        acceptsMobileData_ = true;
        play();
    });
    connect(&player, &VideoPlayer::videoPlayerMobileIgnoreClick, this, [this] {
        PlayerSettings::setWarnNoWifi(false);
        selectNormalQuality();
    });
    connect(&player, &VideoPlayer::videoPlayerHardOpenClick, this, [this](bool hardDecode) {
        if (!liveModel_)
            return;
        liveModel_->chatMode = false;
        liveModel_->liveOrVideo = true;
        // The play that follows takes the new decoding; the room's own change restarts nothing.
        liveModel_->hardDecode = hardDecode;
        PlayerSettings::setHardDecode(hardDecode);
        play();
    });
    connect(&Device::shared(), &Device::networkChanged, this, [this](NetworkKind network) {
        if (network == NetworkKind::Mobile)
            mobileNetworkCame();
    });
    connect(&player, &VideoPlayer::barrageConfigChanged, this,
            [](const RVBarrageConfig& config) { PlayerSettings::setBarrageConfig(config); });
    connect(&RVSettings::shared(), &RVSettings::settingChanged, this, [this](const QString& id) {
        if (PlayerSettings::isPlayerSetting(id))
            settingsChanged();
    });
    connect(&Notifications::shared(), &Notifications::userSignIn, this, &RoomPlayback::forgetGuestReminder);
}

VideoPlayerConfig RoomPlayback::openingPlayerConfig() {
    RVBarrageConfig opened = PlayerSettings::current().barrageConfig;
    opened.closed = false;
    PlayerSettings::setBarrageConfig(opened);
    return {.barrageConfig = opened, .hardDecode = PlayerSettings::current().hardDecode};
}

void RoomPlayback::playRoom(const RVRoomInfo& info) {
    RVPlayLiveModel next(info);
    if (liveModel_) {
        next.chatMode = liveModel_->chatMode;
        next.lagReport = liveModel_->lagReport;
        // The list's line goes on when the information names it: its address was handed over under the
        // provisional room, and its first picture may still be to come.
        next.timeModel = liveModel_->timeModel;
    }
    if (carriedRoute_ >= 0 && carriedQuality_ >= 0) {
        next.selectedRoute = std::exchange(carriedRoute_, -1);
        next.selectedQuality = std::exchange(carriedQuality_, -1);
    }
    liveModel_ = std::move(next);
    player_.lineView()->setCdnsConfig(liveModel_->cdnsConfig());
    // Whatever the room's state: one that is away or barred shows its own title, not the last room's.
    player_.liveControl()->setTitleString(info.title);
    showSelection();
    if (liveModel_->chatMode)
        return;
    liveModel_->liveOrVideo = true;
    const QScopedValueRollback keepsLoadingStream(keepsSameStream_, true);
    liveStatusDidChanged(info.status);
}

void RoomPlayback::reportOpenRoom() {
    if (liveModel_)
        RoomLagReports::lagOpenRoom(*liveModel_);
}

void RoomPlayback::reportLine() const {
    if (liveModel_)
        RoomChatRules::reportLine(ChatConnection::shared(), *liveModel_);
}

void RoomPlayback::setPermission(qint64 permission) {
    if (liveModel_)
        liveModel_->permisType = static_cast<int>(permission);
}

void RoomPlayback::reportSilenceBroken() {
    if (liveModel_)
        RoomLagReports::lagReportSilenceBroken(*liveModel_);
}

void RoomPlayback::carryOver(int route, int quality) {
    carriedRoute_ = route;
    carriedQuality_ = quality;
    keepsCarriedStream_ = true;
}

void RoomPlayback::liveStatusDidChanged(LiveStatus status) {
    // The chat may tell of the anchor before the room's information has come: that information decides.
    if (!liveModel_)
        return;
    liveModel_->liveStatus = status;
    switch (status) {
    case LiveStatus::Live:
        return play();
    case LiveStatus::Away:
        stop();
        return player_.showLoadConfig(VideoLoadConfig::getAnchorLeaveConfig());
    case LiveStatus::Warned:
        stop();
        return player_.showLoadConfig(VideoLoadConfig::getLiveWarnConfig());
    }
}

void RoomPlayback::anchorStatusToldByChat(int status) {
    // Nothing plays in chat mode, a recording goes on whatever the anchor does now, and a stream that is
    // already there needs no second start.
    if (!liveModel_ || liveModel_->chatMode || !liveModel_->liveOrVideo)
        return;
    const auto told = static_cast<LiveStatus>(status);
    if (told == LiveStatus::Live && player_.isVideoLoaded())
        return;
    if (told == LiveStatus::Live || told == LiveStatus::Away || told == LiveStatus::Warned)
        liveStatusDidChanged(told);
}

void RoomPlayback::roomWarned(bool warned) {
    if (warned) {
        stop();
        return player_.showLoadConfig(VideoLoadConfig::getLiveWarnConfig());
    }
    player_.showLoadConfig(VideoLoadConfig::getUnknowConfig());
    play();
}

void RoomPlayback::play() {
    if (!liveModel_ || liveModel_->chatMode)
        return;
    if (liveModel_->liveOrVideo) {
        liveModel_->hardDecode = PlayerSettings::current().hardDecode;
        player_.setCurrentUseSoftDecode(!liveModel_->hardDecode);
        player_.liveControl()->setTitleString(liveModel_->title());
        if (player_.currentStyle() != VideoPlayer::Style::Live)
            player_.setCurrentStyle(VideoPlayer::Style::Live);
        showSelection();
        if (keepsCarriedStream_ && player_.isPlaying())
            return;
        if (keepsSameStream_ && isOnStream(liveModel_->getPlayUrl()))
            return;
        return setPlayerContentString(liveModel_->getPlayUrl());
    }
    if (!liveModel_->videoInfo)
        return;
    const RVVideoInfo& video = *liveModel_->videoInfo;
    liveModel_->hardDecode = false;
    player_.setCurrentUseSoftDecode(true);
    if (player_.currentStyle() != VideoPlayer::Style::Video)
        player_.setCurrentStyle(VideoPlayer::Style::Video);
    player_.videoControl()->setUsersNum(video.playCnt.toLongLong());
    player_.videoControl()->setTitleString(video.title);
    setPlayerContentString(video.playAddress());
}

bool RoomPlayback::hasStream() const {
    return player_.player() != nullptr;
}

void RoomPlayback::pausePlayer() {
    player_.pause();
}

void RoomPlayback::resumePlayer() {
    player_.play();
}

void RoomPlayback::stop() {
    keepsCarriedStream_ = false;
    if (playsRecording()) {
        const double position = player_.getCurrentPlaybackTime();
        const double duration = player_.getDuration();
        const QString videoId = liveModel_->videoInfo->flashvars.VideoID;
        if (!videoId.isEmpty() && position > kUnrememberedEnds && duration - kUnrememberedEnds > position)
            RVPlayVideoTool::putVideoId(videoId, position);
    }
    player_.stop();
}

void RoomPlayback::setChatMode(bool chatMode) {
    if (!liveModel_ || liveModel_->chatMode == chatMode)
        return;
    if (chatMode) {
        stop();
        liveModel_->chatMode = true;
        return player_.setCurrentStyle(VideoPlayer::Style::ChatOnly);
    }
    liveModel_->chatMode = false;
    player_.setCurrentStyle(VideoPlayer::Style::Live);
    play();
}

void RoomPlayback::playRecording(const RVVideoInfo& video) {
    if (!liveModel_)
        return;
    stop();
    liveModel_->videoInfo = video;
    liveModel_->chatMode = false;
    liveModel_->liveOrVideo = false;
    liveModel_->hardDecode = false;
    play();
}

void RoomPlayback::backToLive() {
    if (!playsRecording())
        return;
    stop();
    liveModel_->liveOrVideo = true;
    play();
}

void RoomPlayback::recordingChosen(const RVVideoInfo& video) {
    if (isChatMode())
        return CommonFunc::showAlert("聊天模式不能观看视频，请先切换到视频模式");
    if (playsRecording())
        return playRecording(video);
    CommonFunc::showConfirm({}, "观看视频将退出直播间，您确定吗？", this, [this, video] {
        leftLiveForRecording_ = true;
        playRecording(video);
    });
}

bool RoomPlayback::chatPageMayShow() {
    if (!leftLiveForRecording_)
        return true;
    if (!playsRecording()) {
        leftLiveForRecording_ = false;
        return false;
    }
    emit backToLiveAsked();
    CommonFunc::showConfirm("返回观看直播？", {}, this, [this] {
        leftLiveForRecording_ = false;
        backToLive();
        emit backToLiveTaken();
    });
    return false;
}

void RoomPlayback::fullScreenWanted(bool fullScreen) {
    RVStatTool::trackEvent("gamelive_fullscreen");
    if (!fullScreen || liveModel_)
        return VideoPlayerTool::toFullScreen(fullScreen);
    CommonFunc::showTip("正在加载");
}

bool RoomPlayback::staysInBackground(bool adShows) {
    if (!liveModel_ || liveModel_->chatMode || adShows)
        return true;
    if (playsRecording())
        player_.pause();
    return playsRecording();
}

std::optional<RoomHandOver> RoomPlayback::handOver() const {
    if (!isLive() || player_.currentStyle() != VideoPlayer::Style::Live)
        return std::nullopt;
    return RoomHandOver{.line = liveModel_->selectedRoute, .quality = liveModel_->selectedQuality};
}

bool RoomPlayback::isOnStream(const QString& address) const {
    const MediaPlayer* player = player_.player();
    if (!player_.isVideoLoaded() || !player || address.isEmpty())
        return false;
    const MediaPlayer::PlaybackState state = player->playbackState();
    if (state == MediaPlayer::PlaybackState::Interrupted ||
        (player->isPrepared() && state == MediaPlayer::PlaybackState::Stopped))
        return false;
    return RVCdnTool::unsignedAddress(player->address()) == RVCdnTool::unsignedAddress(address);
}

void RoomPlayback::setPlayerContentString(const QString& address) {
    liveModel_->timeModel.playerRecived = RVLagTimeModel::getCurrentTime();
    const NetworkKind network = RVGlobalObject::shared().netStatus();
    if (network == NetworkKind::None)
        return player_.showLoadConfig(VideoLoadConfig::getLiveLoadErrorConfig());
    if (network == NetworkKind::Mobile && !acceptsMobileData_ && PlayerSettings::current().warnNoWifi)
        return player_.showLoadConfig(VideoLoadConfig::getMobileNetConfig());
    player_.setContentString(address);
}

void RoomPlayback::showSelection() {
    player_.lineView()->setSelectedPath(liveModel_->selectedRoute, liveModel_->selectedQuality);
    player_.liveControl()->setQualityName(liveModel_->getQualityName());
}

void RoomPlayback::onLoadType(int type) {
    if (!liveModel_)
        return;
    switch (type) {
    case VideoPlayer::Prepared:
        if (!isLive())
            break;
        if (player_.player())
            liveModel_->lagReport.cdnIP = iptoint(QUrl(player_.player()->address()).host());
        RVStatTool::trackPrepareDuration();
        // With background play the lock screen tells what plays from the start, not only once in the
        // background: a room opened there would leave it naming the room before.
        if (const RVRoomInfo* room = CurrentRoom::shared().info();
            room && player_.player() && RVSettings::shared().isAppBackPlay())
            room->updateAppBackgroundAudioInfo();
        break;
    case VideoPlayer::FirstFrame:
        if (!isLive()) {
            const double position =
                liveModel_->videoInfo
                    ? RVPlayVideoTool::getTimeByVideoId(liveModel_->videoInfo->flashvars.VideoID)
                    : 0;
            if (position != 0)
                player_.seekToPos(position);
        } else {
            RoomLagReports::lagReportVideoPrepare(*liveModel_);
            RVStatTool::trackFirstFrameDuration();
            trackPlayEvent("live_play_success");
        }
        break;
    case VideoPlayer::LoadingBegan:
        liveModel_->timeModel.videoLoadBegan = RVLagTimeModel::getCurrentTime();
        // A stall counts for a live play, even in chat-only mode.
        if (RVNetWorkManager::shared().online() && liveModel_->liveOrVideo) {
            RVStatTool::liveLoadingTimeSet();
            trackPlayEvent("live_play_loading", "直播卡顿");
        }
        break;
    case VideoPlayer::LoadingEnded:
        if (isLive()) {
            RVStatTool::trackLoadingDuration();
            RoomLagReports::lagReportVideoLoading(*liveModel_);
        }
        break;
    case VideoPlayer::Finished:
        RVCdnTool::shared().updateIPes();
        break;
    case VideoPlayer::Failed:
        RVCdnTool::shared().updateIPes();
        RoomLagReports::lagReportStop(*liveModel_);
        onLiveFailed();
        break;
    default:
        break;
    }
}

void RoomPlayback::onLiveFailed() {
    if (!isLive() || liveModel_->liveStatus != LiveStatus::Live)
        return;
    trackPlayEvent("live_play_error", "直播播放错误");
    if (liveModel_->retryCount >= kRetries)
        return player_.showLoadConfig(VideoLoadConfig::getLiveLoadErrorConfig());
    ++liveModel_->retryCount;
    stop();
    play();
}

void RoomPlayback::onLineChosen(int route, int quality) {
    if (!liveModel_)
        return;
    if (!RVSession::shared().isLogin() && quality < liveModel_->selectedQuality) {
        player_.lineView()->show(false, true);
        emit signInWanted("还未登录！登录后享受更高清画质哦~");
        return;
    }
    liveModel_->selectedRoute = route;
    const int lastCdn = liveModel_->lagReport.cdnKey;
    switchTo(quality);
    LagReport& report = liveModel_->lagReport;
    report.lastCdn = lastCdn;
    report.cdnKey = liveModel_->cdn().toInt();
    VARizoRouteTool::putRoute(route, quality);
    play();
}

void RoomPlayback::mobileNetworkCame() {
    if (acceptsMobileData_ || !PlayerSettings::current().warnNoWifi || !liveModel_ || liveModel_->chatMode)
        return;
    stop();
    player_.showLoadConfig(VideoLoadConfig::getMobileNetConfig());
}

void RoomPlayback::selectNormalQuality() {
    if (!liveModel_ || !liveModel_->isMultiDecode() || !isLive())
        return;
    switchTo(kNormalQuality);
    LagReport& report = liveModel_->lagReport;
    report.lastCdn = liveModel_->cdn().toInt();
    report.lastRate = kNormalQuality;
    RoomLagReports::lagReportSwitchQuality(*liveModel_);
    play();
}

void RoomPlayback::switchTo(int quality) {
    liveModel_->selectedQuality = quality;
    liveModel_->chatMode = false;
    liveModel_->liveOrVideo = true;
    liveModel_->retryCount = 0;
    keepsCarriedStream_ = false;
    liveModel_->hardDecode = false;
    PlayerSettings::setHardDecode(false);
    reportLine();
    liveModel_->lagReport.currentLineIndex =
        static_cast<quint8>(RVCdnTool::cdnIndexWithCdn(liveModel_->cdn()));
}

void RoomPlayback::remindGuest() {
    if (VARizoRouteTool::isTipLoginInPlayToday() || RVSession::shared().isLogin() || !liveModel_ ||
        !liveModel_->isMultiDecode() || !isLive() || !player_.isVideoLoaded())
        return;
    VARizoRouteTool::markTipLoginInPlay();
    if (liveModel_->selectedQuality != RVPlayLiveModel::kDefaultQuality)
        selectNormalQuality();
    emit signInWanted("已切换为【标清】画质\n登录可享受高清画质");
}

void RoomPlayback::remindGuestLater() {
    guestReminder_.startOnce(kGuestReminder, [this] { remindGuest(); });
}

void RoomPlayback::settingsChanged() {
    const RVPlayerSettings settings = PlayerSettings::current();
    if (isLive() && liveModel_->hardDecode != settings.hardDecode) {
        if (player_.isVideoLoaded())
            stop();
        play();
    }
    player_.setConfig({.barrageConfig = settings.barrageConfig, .hardDecode = settings.hardDecode});
}

void RoomPlayback::showLiveInfo(const RVRoomInfo& info) const {
    RVPlayerInfo playerInfo;
    if (const MediaPlayer* stream = player_.player()) {
        const MediaStatistics statistics = stream->statistics();
        playerInfo.size = stream->naturalSize();
        playerInfo.framesShown = statistics.framesShown;
        playerInfo.framesDropped = statistics.framesDropped;
        if (statistics.audioSampleRate > 0)
            playerInfo.audioCodec = QString("%1 Hz").arg(statistics.audioSampleRate);
    }
    RVPlayLineInfo lineInfo;
    if (liveModel_) {
        playerInfo.hardwareDecoding = liveModel_->hardDecode;
        const QStringList& lines = liveModel_->cdnsConfig().lineNames;
        lineInfo = {.lineName = lines.value(liveModel_->selectedRoute),
                    .qualityName = liveModel_->getQualityName(),
                    .cdn = liveModel_->cdn(),
                    .address = liveModel_->getPlayUrl()};
        playerInfo.remoteAddress = QUrl(lineInfo.address).host();
    }
    const RVPlayInfoCenter center({.roomId = info.ID, .title = info.title, .nickname = info.nickname},
                                  playerInfo, lineInfo);
    VARizoInfoController::present(center.content());
}

}  // namespace rovane
