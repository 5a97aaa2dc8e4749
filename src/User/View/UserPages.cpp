#include "User/View/UserPages.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVSession.h"
#include "Common/View/PageOpening.h"
#include "User/Model/UserRoutes.h"
#include "User/View/RVRoleController.h"
#include "User/View/RVVipLevelController.h"
#include "User/View/RankingsController.h"
#include "User/View/UserController.h"

namespace rovane {

void addUserPages(Router& router) {
    router.add(pages::profile, [] {
        if (RVSession::shared().isLogin())
            pushPage(std::make_unique<UserController>());
        else
            Router::shared().open(pages::signIn);
    });
    router.add(pages::rankings, pushing<RankingsController>());
    router.add(pages::userLevel, pushing<RVRoleController>());
    router.add(pages::vipLevel, pushing<RVVipLevelController>());
}

}  // namespace rovane
