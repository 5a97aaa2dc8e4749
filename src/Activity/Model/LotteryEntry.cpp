#include "Activity/Model/LotteryEntry.h"

#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/LotteryChances.h"
#include "Activity/Model/RewardTrust.h"
#include "Common/Model/CommonFunc.h"

namespace rovane {

void LotteryEntry::open() {
    if (!viewerMayTakeRewards())
        return;
    if (LotteryChances::shared().info().chance < 1)
        return CommonFunc::showAlert("目前没有抽奖机会");
    Router::shared().open(pages::slotMachine);
}

}  // namespace rovane
