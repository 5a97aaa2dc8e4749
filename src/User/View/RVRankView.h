#pragma once

#include "Common/View/RVBaseTableView.h"
#include "User/Model/RVDyListModel.h"

namespace rovane {

class RankPodium;

/// A room's fans ranking: the first three on a podium, the others in rows under it.
class RVRankView : public View {
public:
    RVRankView();

    void setFansTitle(const QString& title) { fansTitle_ = title; }
    /// The first three; nothing removes the podium.
    void setHeaderArr(std::optional<std::vector<RVDyListModel>> first);
    void setTargetArr(std::vector<RVDyListModel> others);
    RVBaseTableView* tbv() const { return tbv_; }

protected:
    void layoutChildren() override;

private:
    void reload();

    QString fansTitle_;
    std::vector<RVDyListModel> headerArr_;
    std::vector<RVDyListModel> targetArr_;
    bool showsPodium_ = false;
    RVBaseTableView* tbv_ = add<RVBaseTableView>();
};

}  // namespace rovane
