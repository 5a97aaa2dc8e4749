#pragma once

#include "Gift/Model/GiftCommands.h"
#include "Media/LivePublisher.h"
#include "Records/RVRoomInfo.h"
#include "Ui/View.h"

#include <QPointer>

#include <optional>

namespace rovane {

class AnchorChat;
class Button;
class MPBarrageView;
class MPFansRankView;
class MPGiftEffectView;
class MPLikeView;
class MPUserHeaderView;
class MPVistorView;
class RoomSession;

/// What lies over the camera picture while the anchor is live: the header, the visitors, the gifts, the
/// chat of the anchor's room and the hearts, and the buttons for the overlay, the beauty filter and the
/// camera. It runs the end of the broadcast and keeps what the summary shows.
class MPLiveControlView : public View {
    Q_OBJECT

public:
    /// The anchor's room runs on a room session of its own, which takes over the app's one chat connection.
    MPLiveControlView();
    ~MPLiveControlView() override;

    void setLiveInfo(const RVRoomInfo& info);
    /// 0 preparing, 1 live, 2 ended.
    void setLiveState(int state);
    void setSession(LivePublisher* session) { session_ = session; }
    /// Stops the clocks and gives the chat connection back.
    void destroy();

    qint64 liveTime() const { return liveTime_; }
    qint64 maxCnt() const { return maxCnt_; }
    qint64 maxLike() const { return maxLike_; }
    /// A broadcast on trial has no fans, and its chat and its end are of the trial.
    bool isOnTrial() const { return onTrial_; }
    /// Whether the anchor ended the broadcast, from "结束" on.
    bool isStopped() const { return stopped_; }
    /// Asks whether to end, and ends on "结束".
    void closeLiveView();
    MPUserHeaderView* userHeaderView() const { return userHeaderView_; }
    MPFansRankView* rankView() const { return rankView_; }

signals:
    void showLiveDetail();

protected:
    void layoutChildren() override;

private:
    void stopLive();
    void hideBtnClick();
    void beautyBtnClick();
    void cameraBtnClick();
    void giftGiven(const GiftGiven& gift);

    MPBarrageView* barrageView_;
    MPGiftEffectView* giftEffectView_;
    View* bottomView_;
    Button* beautyBtn_;
    Button* cameraBtn_;
    Button* hideBtn_;
    MPLikeView* likeView_;
    MPUserHeaderView* userHeaderView_;
    Button* rankBtn_;
    MPVistorView* vistorView_;
    MPFansRankView* rankView_;
    QPointer<LivePublisher> session_;
    const bool onTrial_;
    std::unique_ptr<RoomSession> room_;
    std::unique_ptr<AnchorChat> chat_;
    std::optional<RVRoomInfo> roomInfo_;
    qint64 maxCnt_ = 0;
    qint64 liveTime_ = 0;
    qint64 maxLike_ = 0;
    bool stopped_ = false;
};

}  // namespace rovane
