#include "User/View/RVRoleController.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/RVTaskHeaderView.h"
#include "App/State/RVSession.h"

namespace rovane {

RVRoleController::RVRoleController()
    : header_(tableView_->setHeaderView(std::make_unique<RVTaskHeaderView>(), RVTaskHeaderView::kHeight)) {
    addBackTypeNavBar("我的等级");
    fill();
    // The levels may have moved since the user was last read.
    UserTool::getUserInfo({.owner = &refresh_, .success = [this](const Json&) { fill(); }});
}

void RVRoleController::fill() {
    header_->setRole(RVSession::shared().user().role);
}

}  // namespace rovane
