#include "MobileRoom/View/PortraitPlayback.h"

#include "App/State/CurrentRoom.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Prompter.h"
#include "Common/Model/RVStatTool.h"
#include "Platform/Device.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayerSettings.h"
#include "Player/View/MPPlayer.h"
#include "Room/Model/RoomChatRules.h"

namespace rovane {
namespace {

/// A live status of the chat that the play states do not name: the anchor is back in a moment.
constexpr int kBrieflyAway = 1;
constexpr auto kLoadFailed = "加载失败\n请检查网络状态";
/// One mobile-data question at a time, whichever room asks.
bool mobileAlertShowing = false;

}  // namespace

PortraitPlayback::PortraitPlayback(MPPlayer& player, std::function<bool()> mayPlay)
    : player_(player), mayPlay_(std::move(mayPlay)) {
    connect(&player, &MPPlayer::playerEvent, this, &PortraitPlayback::playerEvent);
    connect(&Device::shared(), &Device::networkChanged, this, [this](NetworkKind network) {
        if (network == NetworkKind::Mobile)
            mobileNetworkCame();
    });
}

void PortraitPlayback::playRoom(const RVRoomInfo& info) {
    liveModel_.emplace(info);
    liveStatusDidChanged(int(liveModel_->liveStatus));
}

void PortraitPlayback::roomInfoFailed() {
    roomInfoFailed_ = true;
    player_.showMessage(kLoadFailed);
}

void PortraitPlayback::liveStatusDidChanged(int status) {
    if (!liveModel_)
        return;
    // Kept whatever it is: a stream that ends while the anchor is not live is not restarted.
    liveModel_->liveStatus = static_cast<LiveStatus>(status);
    if (status == kBrieflyAway)
        return emit anchorBrieflyAway();
    switch (liveModel_->liveStatus) {
    case LiveStatus::Live:
        // The room information does not restart what the preload line already plays.
        if (player_.isVideoLoaded())
            return;
        player_.hideMessage();
        play();
        return player_.setLiveState(MPPlayer::LiveState::Playing);
    case LiveStatus::Away:
        player_.stop();
        player_.showMessage("主播不在家\n请选择其他直播");
        return player_.setLiveState(MPPlayer::LiveState::Away);
    case LiveStatus::Warned:
        player_.stop();
        player_.showMessage("直播内容涉嫌违规\n主播正在整改中");
        return player_.setLiveState(MPPlayer::LiveState::UnderReview);
    }
}

void PortraitPlayback::play() {
    if (!liveModel_ || !mayPlay_())
        return;
    if (asksBeforeMobileData())
        return show4gAlert();
    player_.setPlayerContentString(playUrl());
    player_.play();
}

void PortraitPlayback::stopForAd() {
    player_.stop();
}

bool PortraitPlayback::hasStream() const {
    return player_.player() != nullptr;
}

void PortraitPlayback::pausePlayer() {
    player_.pause();
}

void PortraitPlayback::resumePlayer() {
    player_.play();
}

QString PortraitPlayback::playUrl() const {
    return player_.playerView()->isAudioMode() ? liveModel_->getAudioPlayUrl() : liveModel_->getPlayUrl();
}

bool PortraitPlayback::mobileDataUnagreed() const {
    return Device::shared().network() == NetworkKind::Mobile && PlayerSettings::current().warnNoWifi &&
           !hide4gTip_;
}

bool PortraitPlayback::asksBeforeMobileData() const {
    return mobileDataUnagreed() && !player_.playerView()->isAudioMode();
}

bool PortraitPlayback::switchAudioMode() {
    RVSuspendPlayer* view = player_.playerView();
    if (view->isAudioMode() && mobileDataUnagreed()) {
        show4gAlert();
        return false;
    }
    view->setAudioMode(!view->isAudioMode());
    play();
    return true;
}

void PortraitPlayback::mobileNetworkCame() {
    if (asksBeforeMobileData())
        show4gAlert();
}

void PortraitPlayback::show4gAlert() {
    if (mobileAlertShowing)
        return;
    mobileAlertShowing = true;
    enum Choice { AudioMode, GoOn, Leave };
    Prompter::shared().showAlert("提示", "当前为移动网络，是否开启音频模式节省流量？",
                                 {"音频模式", "继续直播", "退出直播"},
                                 [playback = QPointer(this)](int choice) {
                                     mobileAlertShowing = false;
                                     if (!playback)
                                         return;
                                     if (choice == Leave)
                                         return emit playback->leaveWanted();
                                     if (choice == AudioMode)
                                         playback->player_.playerView()->setAudioMode(true);
                                     else
                                         playback->hide4gTip_ = true;
                                     playback->play();
                                 });
}

void PortraitPlayback::clear() {
    player_.hideMessage();
    player_.stop();
    liveModel_.reset();
    roomInfoFailed_ = false;
}

void PortraitPlayback::playerEvent(int event) {
    switch (event) {
    case MPPlayer::Prepared:
        // With background play the lock screen tells what plays from the start, not only once in the
        // background.
        if (const RVRoomInfo* room = CurrentRoom::shared().info();
            room && RVSettings::shared().isAppBackPlay())
            room->updateAppBackgroundAudioInfo();
        return RVStatTool::trackPrepareDuration();
    case MPPlayer::FirstFrame:
        return RVStatTool::trackFirstFrameDuration();
    case MPPlayer::BufferingBegan:
        return RVStatTool::liveLoadingTimeSet();
    case MPPlayer::BufferingEnded:
        return RVStatTool::trackLoadingDuration();
    case MPPlayer::PlaybackError:
    case MPPlayer::PlaybackEnded:
        return retry();
    }
}

void PortraitPlayback::retry() {
    RVCdnTool::shared().updateIPes();
    if (!liveModel_ || liveModel_->liveStatus != LiveStatus::Live)
        return;
    if (autoPlayTryCount_ >= kAutoPlayTries)
        return triesUsedUp();
    ++autoPlayTryCount_;
    liveModel_->nextRoute();
    liveStatusDidChanged(int(LiveStatus::Live));
    reportLine();
}

void PortraitPlayback::triesUsedUp() {
    // Each restart took the load failure down. A room whose information failed could not be reached, and
    // its stream failing after that says nothing of the anchor.
    if (roomInfoFailed_)
        return player_.showMessage(kLoadFailed);
    player_.showMessage("主播暂时离开\n请稍后重试");
    player_.setLiveState(MPPlayer::LiveState::Away);
}

void PortraitPlayback::reportLine() const {
    if (liveModel_)
        RoomChatRules::reportLine(ChatConnection::shared(), *liveModel_);
}

}  // namespace rovane
