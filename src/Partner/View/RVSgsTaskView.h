#pragma once

#include "Partner/View/RVSgsAlertView.h"
#include "Ui/View.h"

#include <array>

namespace rovane {

class Button;
class Hairline;
class Label;

/// What one row of the task list shows.
struct RVSgsTaskModel {
    int tasktType = 0;
    QString contentStr;
    /// Sent with the claim: "watch", "chat", "coin" or "gold".
    QString type;
};

/// One task with its progress and its claim button.
class RVSgsTaskCell : public View {
    Q_OBJECT

public:
    RVSgsTaskCell();

    const RVSgsTaskModel& model() const { return model_; }
    void setModel(const RVSgsTaskModel& model);
    /// Claimable at full strength; open and claimed dimmed and still.
    void refreshBtnState(int state);
    Button* rightBtn() const { return rightBtn_; }
    Label* titleLb() const { return titleLb_; }
    void setLineHidden(bool hidden);

signals:
    void sgsTaskCellBtnClicked(rovane::RVSgsTaskCell* cell);

protected:
    void layoutChildren() override;

private:
    RVSgsTaskModel model_;
    Label* titleLb_;
    Button* rightBtn_;
    Hairline* btmLine_;
};

/// The treasure hunt's four tasks, rebuilt from the state whenever it changes, and their claims.
class RVSgsTaskView : public View {
    Q_OBJECT

public:
    static constexpr int kRows = 4;

    RVSgsTaskView();

    void sgsTaskRefreshData();
    const std::array<RVSgsTaskCell*, kRows>& cells() const { return cells_; }

signals:
    /// True after a claim that succeeded, false after one that failed.
    void linesGetBlk(bool claimed);

protected:
    void layoutChildren() override;

private:
    void sgsTaskCellBtnClicked(RVSgsTaskCell* cell);

    std::array<RVSgsTaskCell*, kRows> cells_{};
    RVSgsAlertView alt_;
};

}  // namespace rovane
