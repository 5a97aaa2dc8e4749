#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Records/Json.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class Popup;
class RVSlotsView;
struct CaptchaResult;

/// The slot machine over a room: each pull asks the server for a draw and rolls the reels to the gold
/// that it gives. The chances are the signed-in user's.
class RVLotteryView : public View {
public:
    RVLotteryView();

    /// Over the page on screen, until its close button is tapped.
    static Popup* show();

    void startAnim();
    void resetSlots();
    RVSlotsView* slotsView() const { return slotsView_; }
    QString resultText() const { return resultLabel_->text(); }

protected:
    void layoutChildren() override;

private:
    void requestDraw(const CaptchaResult* captcha);
    void drawn(const Json& reply);
    void slotsDidStart();
    void slotsDidFinish(qint64 gold);
    void setButtonsEnabled(bool enabled);

    ImageView* backView_ = add<ImageView>("slots_bg");
    RVSlotsView* slotsView_;
    View* resultBar_ = add<View>(ActivityStyles::lotteryResultBar);
    Label* resultLabel_ = add<Label>("", ActivityStyles::lotteryResult, Qt::AlignCenter);
    Button* startBtn_ = add<Button>();
    Button* closeBtn_ = add<Button>();
    Lifetime draws_{this};
};

}  // namespace rovane
