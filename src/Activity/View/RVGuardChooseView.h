#pragma once

#include "Activity/Model/RVUserGuardModel.h"
#include "Common/View/RVBase2Controller.h"

namespace rovane {

class Pager;
class SegmentBar;

/// "成为守护": the seven guard levels side by side, each its purchase page, opened on the viewer's own.
class RVGuardChooseView : public RVBase2Controller {
public:
    RVGuardChooseView();

    void setGuardModel(const std::optional<RVUserGuardModel>& guard) { guardModel_ = guard; }
    /// Runs once a purchase on any level has been confirmed, before the chooser closes.
    void setBuySucceed(Action block) { buySucceed_ = std::move(block); }

    Pager* contentView() const { return contentView_; }
    SegmentBar* segmentView() const { return segmentView_; }
    void backBtnClick() { leave(); }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    /// The page that the chooser opens on: the viewer's level, within the seven.
    int firstIndex() const;

    std::optional<RVUserGuardModel> guardModel_;
    Action buySucceed_;
    QStringList titles_;
    Pager* contentView_;
    SegmentBar* segmentView_;
};

}  // namespace rovane
