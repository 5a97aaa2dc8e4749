#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"
#include "Common/View/RVRefreshHeader.h"
#include "Ui/Pager.h"
#include "Ui/SegmentBar.h"
#include "User/Model/RVRankModel.h"

namespace rovane {

/// The leaderboards: the week's anchors and spenders.
class RankingsController : public RVBase2Controller {
public:
    RankingsController();

protected:
    void layoutChildren() override;
    void viewDidLoad() override;

private:
    void load();
    void fill(int index);

    RVLeaderboards boards_;
    EmptyType state_ = EmptyType::Loading;
    SegmentBar* segmentView_ = containerView()->add<SegmentBar>();
    Pager* contentView_ = containerView()->add<Pager>();
    std::array<RVBaseTableView*, 2> lists_{};
    Lifetime request_{this};
};

}  // namespace rovane
