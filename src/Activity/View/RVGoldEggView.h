#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RewardDropView.h"
#include "Ui/Label.h"

#include <QPointer>

namespace rovane {

class Button;
class Popup;

/// "还需要等待 4:59 后才能砸金蛋": the card for a viewer who taps the egg before it can be smashed.
class RVEggTipsVC : public View {
public:
    static constexpr QSize kSize{270, 95};

    RVEggTipsVC(const QString& nickname, const QString& timeLeft);

    void setTimeLeft(const QString& timeLeft);
    void closeEggTips();

protected:
    void layoutChildren() override;

private:
    Button* closeBtn_;
    Label* nameLabel_;
    Label* desLabel_ = add<Label>("", ActivityStyles::body, Qt::AlignCenter);
};

/// A gold egg: it drops in and counts down, shakes once it can be smashed, and breaks at the end.
class RVGoldEggView : public RewardDropView {
public:
    static constexpr QSize kSize{75, 85};

    RVGoldEggView();

    bool apply() override;
    void updateTime(const QString& text) override;
    void clearData() override;

    void startEggAnimation();
    void startShake();
    void stopShake();
    void showeggshell();
    void removeEggShell();
    void removeTimeLabel();
    RVEggTipsVC* tipsVC() const { return tipsVC_; }
    void closeTips();
    QString timeText() const { return timeCutLabel_->isHidden() ? QString() : timeCutLabel_->text(); }
    bool isShaking() const { return !shakeLayer_->isHidden(); }
    bool showsShell() const { return !eggshellImageView_->isHidden(); }

protected:
    void layoutChildren() override;
    void tappedEarly() override;
    void take(const CaptchaResult& captcha) override;

private:
    void smashed(const Json& reply, bool granted);
    void finish();

    SpriteView* animationLayer_ = add<SpriteView>();
    SpriteView* shakeLayer_ = add<SpriteView>();
    ImageView* eggshellImageView_ = add<ImageView>("eggshell");
    Label* timeCutLabel_ = add<Label>("00:00", ActivityStyles::eggTime, Qt::AlignCenter);
    QPointer<RVEggTipsVC> tipsVC_;
    Lifetime shown_{this};
    Lifetime smash_{this};
};

}  // namespace rovane
