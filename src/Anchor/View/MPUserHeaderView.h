#pragma once

#include "Platform/Clock.h"
#include "Records/RVRoomInfo.h"
#include "Ui/View.h"

#include <QPointer>

namespace rovane {

class Button;
class Label;
class WebImageView;

/// The anchor's own header over the broadcast: avatar, nickname, the live state or the clock, the viewers,
/// and the button that ends the broadcast.
class MPUserHeaderView : public View {
    Q_OBJECT

public:
    MPUserHeaderView();
    ~MPUserHeaderView() override;

    /// 0 preparing, 1 live, 2 and 3 ended; any other leaves the header as it is.
    void setMPLiveState(int state);
    void setMPLiveInfo(const RVRoomInfo& info);
    void setMPOnline(qint64 count);
    double publishedTime() const { return publishedTime_; }
    void setPublishedTime(double secondsSinceEpoch) { publishedTime_ = secondsSinceEpoch; }
    void startLiveTimer();
    void stopLiveTimer();

    /// "00:00:00" below a second; hours are not wrapped.
    static QString clockText(qint64 seconds);

    Label* liveState() const { return liveState_; }
    Label* liveTimeLabel() const { return liveTimeLabel_; }
    Label* cntLabel() const { return cntLabel_; }

signals:
    void closeLiveView();

protected:
    void layoutChildren() override;

private:
    void updateLiveTime();

    View* loadingView_;
    Button* closeBtn_;
    WebImageView* userAvaterView_;
    Label* userNameLabel_;
    Label* liveState_;
    Label* liveTimeLabel_;
    Label* cntTitle_;
    Label* cntLabel_;
    double publishedTime_ = 0;
    Timer timer_;
};

}  // namespace rovane
