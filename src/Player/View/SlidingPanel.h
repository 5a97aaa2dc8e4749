#pragma once

#include "Ui/View.h"

namespace rovane {

/// A dark panel that slides in from the right of the player, over the video, which shows through it
/// blurred. A tap beside it closes it.
class SlidingPanel : public View {
    Q_OBJECT

public:
    explicit SlidingPanel(int panelWidth);

    void show(bool shown, bool animated = true);
    bool isShown() const { return shown_; }

protected:
    /// What the panel shows goes in here.
    View* panel() const { return panel_; }
    void layoutChildren() override;

private:
    const int panelWidth_;
    bool shown_ = false;
    View* panel_ = add<View>();
};

}  // namespace rovane
