#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"
#include "Records/RVRoomConfig.h"

namespace rovane {

/// A room of the blacklist as the page shows it.
struct BlackRoomModel : RVRoomConfig {
    /// The state of the row's switch.
    bool blocked = true;
};

/// "黑名单": the blacklisted rooms, each with a switch that takes it off the list and puts it back.
class BlacklistRoomController : public RVBase2Controller {
public:
    BlacklistRoomController();

private:
    void setBlocked(int row, bool blocked);

    RVBaseTableView* tableView_ = addContent<RVBaseTableView>();
    std::vector<BlackRoomModel> data_;
};

}  // namespace rovane
