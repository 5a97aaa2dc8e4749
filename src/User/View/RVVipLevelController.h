#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"
#include "User/Model/RVSiteTier.h"

namespace rovane {

class RVTaskHeaderView;

/// "特权等级": the user's site level, and the tiers that spending climbs through.
class RVVipLevelController : public RVBase2Controller {
public:
    RVVipLevelController();

private:
    void setSections();

    RVBaseTableView* tableView_ = addContent<RVBaseTableView>();
    RVTaskHeaderView* header_;
    std::vector<RVSiteTier> tiers_;
    Lifetime load_{this};
};

}  // namespace rovane
