#pragma once

#include "Activity/Model/RVUserGuardTool.h"
#include "Ui/View.h"

namespace rovane {

class Button;
class ImageView;
class Label;

/// The card that confirms a guard purchase: what went through, whose guard, and until when.
class RVGuardSuccesPopView : public View {
public:
    RVGuardSuccesPopView(const RVUserGuardModel& guardModel, const GuardPayInfoModel& payInfoModel);

    /// In a card over the screen; its button runs `surnBtnClick`, then closes the card.
    static RVGuardSuccesPopView* present(const RVUserGuardModel& guardModel,
                                         const GuardPayInfoModel& payInfoModel, Action surnBtnClick);
    void setSurnBtnClick(Action block) { surnBtnClick_ = std::move(block); }
    QSize sizeHint() const override;

protected:
    void layoutChildren() override;

private:
    void surnBtnClicked();

    Action surnBtnClick_;
    Label* titleLabel_;
    Label* guardObjectLabel_;
    ImageView* guardImageView_;
    Label* guardNameLabel_;
    Label* endTimeLabel_;
    Hairline* line_;
    Button* surnBtn_;
};

}  // namespace rovane
