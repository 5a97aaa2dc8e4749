#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Common/View/RVBaseTableView.h"
#include "Subscribe/Model/WatchHistory.h"

namespace rovane {

class Button;
class RVRefreshHeader;

/// "观看历史": the rooms that the user watched, by day, with a mode for deleting some of them.
class WatchHistoryController : public RVBase2Controller {
public:
    WatchHistoryController();

    bool isEdit() const { return edit_; }

protected:
    void layoutChildren() override;

private:
    void loadDataByCache(bool useCache);
    void received(std::vector<WatchHistorySection> sections);
    void failed(EmptyType reason);
    void editBtnClick();
    void showEditButton();
    void allBtnClick();
    void deleteBtnClick();
    void updateDeleteTitle();
    void rowTapped(int section, int row);
    void setSections();
    void forEachRecord(const std::function<void(WatchHistory&)>& visit);

    RVBaseTableView* tableView_;
    RVRefreshHeader* header_;
    Button* editBtn_;
    View* editContainer_;
    Hairline* editLine_;
    View* editDivider_;
    Button* allBtn_;
    Button* deleteBtn_;
    std::vector<WatchHistorySection> data_;
    bool edit_ = false;
    bool allSelected_ = false;
    Lifetime load_{this};
    Lifetime deletion_{this};
};

}  // namespace rovane
