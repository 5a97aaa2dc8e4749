#pragma once

#include "Activity/Model/RVGuardModel.h"
#include "Activity/Model/RVUserGuardModel.h"
#include "Common/View/RVBaseTableView.h"
#include "Ui/Button.h"

namespace rovane {

class WebImageView;

/// One guard of the room: avatar, level badge and nickname.
class RVGuardCell : public View {
public:
    RVGuardCell();
    void setModel(const RVGuardModel& model);

protected:
    void layoutChildren() override;

private:
    WebImageView* avatar_;
    ImageView* badge_;
    Label* name_;
};

/// The viewer's own guard of the room, over the list, with a way to a higher level.
class GuardSectionView : public View {
public:
    GuardSectionView();
    void setGuardModel(const std::optional<RVUserGuardModel>& guard);
    void setUpdateBtnClick(Action action) { updateBtnClick_ = std::move(action); }

protected:
    void layoutChildren() override;

private:
    Label* status_;
    Button* updateBtn_;
    Action updateBtnClick_;
};

/// The room's guards, the viewer's own guard over them, and a way to become one.
class RVGuardView : public View {
public:
    RVGuardView();

    /// Loads the room's guards and the viewer's guard of it, on every call.
    void setRoomId(const QString& roomId);
    void refreshData(const QString& roomId);
    /// The viewer's guard as the host knows it, until the room answers.
    void setGuardModel(const std::optional<RVUserGuardModel>& guard) { guardModel_ = guard; }
    const std::optional<RVUserGuardModel>& guardModel() const { return guardModel_; }
    /// Told the number of guards after each list that arrives.
    void setCntBlk(std::function<void(int)> block) { cntBlk_ = std::move(block); }
    RVBaseCollectionView* mainCollectionView() const { return grid_; }
    bool showsSectionHead() const { return showSectionHead_; }
    /// Null until the viewer's guard is known.
    Button* becomeGuardBtn() const { return becomeGuardBtn_; }
    void comeToUpdateGuard();

protected:
    void layoutChildren() override;

private:
    void loadGuards(const QString& roomId);
    void loadStatus(const QString& roomId);
    void statusArrived(const Json& data);
    void setBecomeGuardShown(bool shown);
    void becomeGuardClicked();
    void reloadGrid();
    /// The spacing of the grid, from the screen's short side.
    static double unit();

    QString roomId_;
    std::optional<RVUserGuardModel> guardModel_;
    std::vector<RVGuardModel> dataArr_;
    bool showSectionHead_ = false;
    std::function<void(int)> cntBlk_;
    RVBaseCollectionView* grid_;
    Button* becomeGuardBtn_ = nullptr;
    Hairline* barLine_ = nullptr;
    /// Whether the bar went into the list: only under review.
    bool barPlaced_ = false;
    Lifetime load_;
};

}  // namespace rovane
