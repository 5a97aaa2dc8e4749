#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RewardDropView.h"
#include "Ui/Label.h"

namespace rovane {

/// A red envelope: it counts down, then can be grabbed for gold.
class RVBonusView : public RewardDropView {
public:
    static constexpr QSize kSize{40, 48};

    RVBonusView();

    bool apply() override;
    void updateTime(const QString& text) override;
    void clearData() override;

    void showBonus();
    void begineRob();
    QString timeText() const { return timeCutLabel_->text(); }

protected:
    void layoutChildren() override;
    void take(const CaptchaResult& captcha) override;

private:
    Label* timeCutLabel_ = add<Label>("00:00", ActivityStyles::bonusTime, Qt::AlignCenter);
    Lifetime grab_{this};
};

}  // namespace rovane
