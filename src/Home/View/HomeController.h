#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Home/Model/Channel.h"
#include "Home/View/ChannelEditView.h"
#include "Home/View/SlidingBars.h"
#include "Ui/Pager.h"
#include "Ui/SegmentBar.h"

#include <map>

namespace rovane {

/// The home tab: a page for each of the person's channels, under a bar of their names.
class HomeController : public RVBase2Controller {
public:
    HomeController();
    ~HomeController() override;

    const ChannelLists& channels() const { return lists_; }
    Pager* contentView() const { return contentView_; }
    ChannelEditView* channelEditView() const { return channelEditView_; }
    SlidingBars* bars() const { return bars_; }

protected:
    void layoutChildren() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void initLocalData();
    void loadData();
    void saveChannel();
    void rebuildPages();
    std::unique_ptr<View> controllerWithChannel(const Channel& channel);
    void extraBtnClick();
    void channelFinishEdit();
    void turnExtraButton(double degrees);

    ChannelLists lists_;
    /// Pages are kept by channel, also for channels that have left the bar, until the tab closes.
    std::map<QString, std::unique_ptr<View>> sparePages_;
    std::map<const View*, QString> channelOfPage_;
    Pager* contentView_ = add<Pager>();
    View* segmentBlurView_ = add<View>(Colors::white(0.96));
    SegmentBar* segmentView_ = segmentBlurView_->add<SegmentBar>();
    ImageView* extraLine_ = segmentBlurView_->add<ImageView>("channel_line");
    Button* extraBtn_ = segmentBlurView_->add<Button>(Icon{"channel_extra", "频道管理"});
    Hairline* segmentLine_ = segmentBlurView_->add<Hairline>();
    View* statusBarView_ = add<View>(Qt::white);
    ChannelEditView* channelEditView_ = add<ChannelEditView>();
    SlidingBars* bars_;
    Tween extraTurn_;
    double extraAngle_ = 0;
};

}  // namespace rovane
