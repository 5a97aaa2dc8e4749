#include "Room/View/Portrait/MPRankController.h"

#include "Room/View/VARizoRankView.h"

namespace rovane {

MPRankController::MPRankController(const QString& fansTitle, const QString& roomId)
    : RVBaseViewController(Qt::white), fansTitle_(fansTitle), roomId_(roomId) {}

void MPRankController::viewDidLoad() {
    addBackTypeNavBar("排行榜");
    rankView_ = addContent<VARizoRankView>();
    rankView_->loadFansDataWithRoomId(roomId_, fansTitle_);
}

}  // namespace rovane
