#pragma once

#include "Activity/Model/RVUserGuardModel.h"
#include "Common/View/RVBaseViewController.h"

namespace rovane {

class VARizoRankView;

/// The portrait room's rank page: the room's rank panel under its own title bar, in portrait only and
/// with the dark status bar of a white page.
class MPRankController : public RVBaseViewController {
public:
    MPRankController(const QString& fansTitle, const QString& roomId);

    /// The viewer's guard of the room, as the room knows it; set before the page is pushed.
    std::optional<RVUserGuardModel> guardModel;
    VARizoRankView* rankView() const { return rankView_; }

protected:
    void viewDidLoad() override;

private:
    QString fansTitle_;
    QString roomId_;
    VARizoRankView* rankView_ = nullptr;
};

}  // namespace rovane
