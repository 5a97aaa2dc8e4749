#include "Room/View/Portrait/MPRankController.h"

#include "Activity/View/RVGuardView.h"
#include "Room/View/VARizoRankView.h"

namespace rovane {

MPRankController::MPRankController(const QString& fansTitle, const QString& roomId)
    : RVBaseViewController(Colors::surface), fansTitle_(fansTitle), roomId_(roomId) {}

void MPRankController::viewDidLoad() {
    addBackTypeNavBar("排行榜");
    rankView_ = addContent<VARizoRankView>();
    rankView_->guardView()->setGuardModel(guardModel);
    rankView_->loadFansDataWithRoomId(roomId_, fansTitle_);
    rankView_->guardView()->setRoomId(roomId_);
}

}  // namespace rovane
