#pragma once

#include "Common/View/PagedLoader.h"
#include "Common/View/RVBase2Controller.h"
#include "Subscribe/Model/SubscribeNoteModel.h"

namespace rovane {

/// "我的订阅": the followed anchors, each with its live reminder, and a way to unfollow and follow again.
class SubscribeNoteController : public RVBase2Controller {
public:
    enum class ButtonType { Notice = 0, Follow = 1, Unfollow = 2 };

    SubscribeNoteController();

    void clickCellButtonType(ButtonType type, const QString& anchorUid);

protected:
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    SubscribeNoteModel* modelOf(const QString& anchorUid);
    void switchReminder(SubscribeNoteModel& model);
    void setFollowing(SubscribeNoteModel& model, bool following);
    void setSections();

    RVBaseTableView* tableView_ = addContent<RVBaseTableView>();
    PagedLoader<SubscribeNoteModel> loader_;
    Lifetime changes_{this};
};

}  // namespace rovane
