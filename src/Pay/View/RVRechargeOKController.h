#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Pay/Model/RVRechargeItem.h"

namespace rovane {

class ImageView;

/// Tells the viewer that the platform has credited a pack: to whom, and how much.
class RVRechargeOKController : public RVBase2Controller {
public:
    explicit RVRechargeOKController(const RVRechargeItem& dict);

    /// A row of the panel: a title at the left, its value at the right.
    View* cellWithTitle(const QString& title, const QString& detailStr);

protected:
    void layoutChildren() override;

private:
    RVRechargeItem dict_;
    View* panel_;
    View* edge_;
    ImageView* picture_;
    Label* doneLabel_;
    std::vector<View*> rows_;
};

}  // namespace rovane
