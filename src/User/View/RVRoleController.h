#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Ui/ListView.h"

namespace rovane {

class RVTaskHeaderView;

/// "我的等级": the user's level and experience, and how to earn more.
class RVRoleController : public RVBase2Controller {
public:
    RVRoleController();

private:
    void fill();

    ListView* tableView_ = addContent<ListView>();
    RVTaskHeaderView* header_;
    Lifetime refresh_{this};
};

}  // namespace rovane
