#include "Anchor/View/MPLiveControlView.h"

#include "Anchor/View/AnchorChat.h"
#include "Anchor/View/AnchorStyles.h"
#include "Anchor/View/MPUserHeaderView.h"
#include "App/State/RVSession.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/Prompter.h"
#include "Gift/View/MPGiftEffectView.h"
#include "Gift/View/MPLikeView.h"
#include "Media/LivePublisher.h"
#include "Platform/Clock.h"
#include "Player/Model/RoomPlayer.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/Portrait/MPFansRankView.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Room/View/RVSuspendWindow.h"
#include "Ui/Button.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"

namespace rovane {

namespace looks = AnchorStyles::LiveControl;

namespace {

/// The summary comes a little after the stop, once the last states have gone by.
constexpr Duration kSummaryDelay = 500ms;

Button* barButton(View& bar, const QString& picture, const QString& name) {
    return bar.add<Button>(Icon{picture, name});
}

double nowInSeconds() {
    return Clock::now().toMSecsSinceEpoch() / 1000.0;
}

/// The anchor's room plays no stream of its own: the picture is the camera's, which the publisher sends.
class NoStream : public RoomPlayer {
public:
    bool isPlaying() const override { return false; }
    void shutDown() override {}
    std::unique_ptr<RVSuspendPlayer> handOverStream() override { return {}; }
    QRect screenFrame() const override { return {}; }
};

RoomPlayer& noStream() {
    static NoStream none;
    return none;
}

}  // namespace

MPLiveControlView::MPLiveControlView()
    : barrageView_(add<MPBarrageView>()),
      giftEffectView_(add<MPGiftEffectView>()),
      bottomView_(add<View>()),
      beautyBtn_(barButton(*bottomView_, "btn_live_beauty_on", "美颜")),
      cameraBtn_(barButton(*bottomView_, "btn_live_camera_normal", "切换摄像头")),
      hideBtn_(barButton(*bottomView_, "btn_live_fullscreen_off", "隐藏")),
      likeView_(add<MPLikeView>()),
      userHeaderView_(add<MPUserHeaderView>()),
      rankBtn_(add<Button>(Icon{"ic_bg_ranking", "粉丝榜"})),
      vistorView_(add<MPVistorView>()),
      rankView_(add<MPFansRankView>()),
      onTrial_(RVSession::shared().user().isTryLive()),
      room_(std::make_unique<RoomSession>(noStream(), RVSuspendWindow::shared(),
                                          RoomSession::Rules{.broadcasts = true, .onTrial = onTrial_})) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    bottomView_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    beautyBtn_->setPicture("btn_live_beauty_off", Button::Selected);
    hideBtn_->setPicture("btn_live_fullscreen_on", Button::Selected);
    beautyBtn_->onClick([this] { beautyBtnClick(); });
    cameraBtn_->onClick([this] { cameraBtnClick(); });
    hideBtn_->onClick([this] { hideBtnClick(); });
    rankBtn_->onClick([this] { rankView_->showView(); });
    // A broadcast on trial has no fans to rank.
    rankBtn_->setVisible(!onTrial_);
    likeView_->startTimer();
    connect(userHeaderView_, &MPUserHeaderView::closeLiveView, this, &MPLiveControlView::closeLiveView);
}

MPLiveControlView::~MPLiveControlView() {
    destroy();
}

void MPLiveControlView::layoutChildren() {
    place(userHeaderView_).fillWidth().top().height(looks::headerHeight);
    place(rankBtn_)
        .size(looks::rankButtonSize.width(), looks::rankButtonSize.height())
        .left()
        .below(userHeaderView_, 10);
    place(vistorView_).rightOf(rankBtn_, 20).right(20).centerYOn(rankBtn_).height(MPVistorView::kHeight);
    place(bottomView_).fillWidth().bottom().height(Metrics::barHeight);
    place(beautyBtn_).size(looks::buttonSide, looks::buttonSide).left(10).centerY();
    place(cameraBtn_).size(looks::buttonSide, looks::buttonSide).rightOf(beautyBtn_, 20).centerY();
    place(hideBtn_).size(looks::buttonSide, looks::buttonSide).right(10).centerY();
    place(barrageView_).left(10).right(60).height(looks::chatHeight).above(bottomView_, 10);
    place(giftEffectView_).alignLeft(barrageView_).alignRight(barrageView_).top().above(barrageView_, 10);
    place(likeView_).size(looks::likeSize.width(), looks::likeSize.height()).right().bottom(38);
    place(rankView_).fill();
}

void MPLiveControlView::setLiveInfo(const RVRoomInfo& info) {
    roomInfo_ = info;
    userHeaderView_->setMPLiveState(1);
    rankView_->loadFansDataWithRoomId(info.ID, info.fansTitle);
    chat_ = std::make_unique<AnchorChat>(*barrageView_, *room_);
    connect(chat_.get(), &AnchorChat::giftGiven, this, &MPLiveControlView::giftGiven);
    connect(chat_.get(), &AnchorChat::liked, this, [this](const LikesHeard& likes) {
        likeView_->recvData(likes);
        maxLike_ = likeView_->totalHit();
    });
    connect(chat_.get(), &AnchorChat::vistorCame, vistorView_, &MPVistorView::addVistorList);
    connect(chat_.get(), &AnchorChat::viewersCounted, this, [this](qint64 viewers) {
        maxCnt_ = std::max(maxCnt_, viewers);
        userHeaderView_->setMPOnline(viewers);
    });
    room_->listenWith(*chat_);
    room_->enter({.ID = info.ID, .title = info.title}, info);
    room_->joinKnownRoom();
    userHeaderView_->setMPLiveInfo(info);
    userHeaderView_->setPublishedTime(nowInSeconds());
    userHeaderView_->startLiveTimer();
}

void MPLiveControlView::setLiveState(int state) {
    userHeaderView_->setMPLiveState(state);
}

void MPLiveControlView::giftGiven(const GiftGiven& gift) {
    giftEffectView_->addGiftEffect(gift, false);
}

void MPLiveControlView::closeLiveView() {
    if (stopped_)
        return;
    QPointer self(this);
    Prompter::shared().showAlert("确定要停止直播?", {}, {"再播一会", "结束"}, [self](int index) {
        if (self && index == 1)
            self->stopLive();
    });
}

void MPLiveControlView::stopLive() {
    if (std::exchange(stopped_, true))
        return;
    liveTime_ = qint64(nowInSeconds() - userHeaderView_->publishedTime());
    if (session_) {
        // Its last states are no news to the page any more.
        session_->disconnect(parentWidget());
        session_->stopLive();
    }
    // A chat that signed the user out leaves no token: the stop goes with an empty one.
    if (onTrial_)
        LiveTool::stopTryLive({});
    else
        LiveTool::stopLive({});
    Clock::after(kSummaryDelay, this, [this] { emit showLiveDetail(); });
}

void MPLiveControlView::hideBtnClick() {
    hideBtn_->setSelected(!hideBtn_->isSelected());
    const bool shown = !hideBtn_->isSelected();
    for (QWidget* view :
         std::initializer_list<QWidget*>{barrageView_, giftEffectView_, userHeaderView_, rankBtn_, cameraBtn_,
                                         beautyBtn_, likeView_, vistorView_})
        view->setVisible(shown);
    if (onTrial_)
        rankBtn_->setVisible(false);
}

void MPLiveControlView::beautyBtnClick() {
    beautyBtn_->setSelected(!beautyBtn_->isSelected());
    if (session_)
        session_->setBeautyFace(!beautyBtn_->isSelected());
}

void MPLiveControlView::cameraBtnClick() {
    if (!session_)
        return;
    session_->setCaptureDevicePosition(session_->captureDevicePosition() == CameraPosition::Back
                                           ? CameraPosition::Front
                                           : CameraPosition::Back);
}

void MPLiveControlView::destroy() {
    userHeaderView_->stopLiveTimer();
    likeView_->stopTimer();
    if (!chat_)
        return;
    room_->leave(std::nullopt);
    chat_.reset();
}

}  // namespace rovane
