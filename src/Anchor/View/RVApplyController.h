#pragma once

#include "Ui/View.h"

namespace rovane {

class Button;
class Label;

/// The card that tells a user who cannot go live yet where the application stands. Its caller sets the
/// text, the button's title and what the button does; the card only closes itself.
class RVApplyController : public View {
public:
    /// Over the dimmed screen.
    static RVApplyController* show();

    RVApplyController();

    Label* titleLabel() const { return titleLabel_; }
    Button* applyBtn() const { return applyBtn_; }
    /// Closes the card: its close button and a tap beside it do.
    void backgroundTap();

protected:
    void layoutChildren() override;

private:
    View* icon_;
    Button* closeBtn_;
    Label* titleLabel_;
    View* separator_;
    Button* applyBtn_;
};

}  // namespace rovane
