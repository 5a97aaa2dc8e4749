#pragma once

#include "Home/Model/Channel.h"
#include "Home/View/ChannelEditView.h"
#include "Home/View/SlidingBars.h"

#include <map>

namespace rovane {

/// The home tab: a page for each of the person's channels, under a bar of their names.
class HomeController : public SegmentedTabController {
public:
    HomeController();
    ~HomeController() override;

    const ChannelLists& channels() const { return lists_; }
    ChannelEditView* channelEditView() const { return channelEditView_; }

protected:
    void layoutChildren() override;
    void layoutStrip() override;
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
    View* titlesFade_ = segmentBlurView()->add<View>();
    ImageView* extraLine_ = segmentBlurView()->add<ImageView>("channel_line");
    Button* extraBtn_ = segmentBlurView()->add<Button>(Icon{"channel_extra", "频道管理"});
    ChannelEditView* channelEditView_ = add<ChannelEditView>();
    Tween extraTurn_;
    double extraAngle_ = 0;
};

}  // namespace rovane
