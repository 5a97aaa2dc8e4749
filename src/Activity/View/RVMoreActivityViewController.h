#pragma once

#include "Activity/Model/RVMoreActivityModel.h"
#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"

namespace rovane {

class RVRefreshHeader;

/// "活动中心": the platform's activities for this client, as picture cards that open their pages.
class RVMoreActivityViewController : public RVBase2Controller {
public:
    RVMoreActivityViewController();

    void refreshData();
    const std::vector<RVMoreActivityModel>& activities() const { return dataArr_; }
    /// The card's line under the picture: the day that the activity ends.
    static QString endText(const QString& endTime);
    static double getCellHeight(double listWidth);

protected:
    void layoutChildren() override;

private:
    void failed(EmptyType reason);
    void setSections();

    std::vector<RVMoreActivityModel> dataArr_;
    RVBaseTableView* mainTbv_;
    RVRefreshHeader* refresh_;
    Lifetime load_{this};
};

}  // namespace rovane
