#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class Label;

/// What covers the broadcast once the anchor ended it: the duration, the peak of viewers and the likes,
/// and "完成".
class MPLiveDetailView : public View {
    Q_OBJECT

public:
    MPLiveDetailView();

    void setLiveDetail(qint64 seconds, qint64 viewers, qint64 likes);
    Label* liveTime() const { return liveTime_; }
    Label* cntLabel() const { return cntLabel_; }
    Label* likeLabel() const { return likeLabel_; }

signals:
    void closeLiveView();

protected:
    void layoutChildren() override;

private:
    Label* liveState_;
    Label* liveTime_;
    View* seperatorLine_;
    Label* cntLabel_;
    Label* cntTitle_;
    Label* likeLabel_;
    Label* likeTitle_;
    Button* backBtn_;
};

}  // namespace rovane
