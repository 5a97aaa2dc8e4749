#include "Anchor/View/RVApplyController.h"

#include "Anchor/View/AnchorStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"
#include "Ui/Popup.h"

namespace rovane {

namespace looks = AnchorStyles::Apply;

RVApplyController* RVApplyController::show() {
    auto card = std::make_unique<RVApplyController>();
    RVApplyController* shown = card.get();
    // Light text over the dimmed screen; once the card goes the page beneath decides again.
    Popup::show(std::move(card), {.size = looks::size, .statusBarStyle = StatusBarStyle::Light});
    return shown;
}

RVApplyController::RVApplyController()
    : View(Colors::surface),
      icon_(add<ImageView>("apply_video_icon", ContentMode::Center)),
      closeBtn_(add<Button>(Icon{"apply_closebtn", "关闭"})),
      titleLabel_(add<Label>(QString(), AnchorStyles::applyTitle, Qt::AlignHCenter)),
      separator_(add<Hairline>(Colors::separator)),
      applyBtn_(add<Button>(QString(), AnchorStyles::apply)) {
    setCornerRadius(looks::cornerRadius);
    setClipsToCorners(true);
    titleLabel_->setMaxLines(0);
    applyBtn_->setTitleColor(Colors::textOnDark, Button::Pressed);
    applyBtn_->setFill(Colors::surface);
    applyBtn_->setFill(Colors::accent, Button::Pressed);
    closeBtn_->onClick([this] { backgroundTap(); });
}

void RVApplyController::backgroundTap() {
    if (Popup* popup = nearest<Popup>(this))
        popup->dismiss();
}

void RVApplyController::layoutChildren() {
    place(closeBtn_).size(looks::closeSide, looks::closeSide).top(5).right(5);
    place(icon_).size(looks::iconSide, looks::iconSide).top(20).centerX();
    place(applyBtn_).fillWidth().height(looks::buttonHeight).bottom();
    place(separator_).fillWidth().height(1).above(applyBtn_);
    place(titleLabel_).fillWidth(12).below(icon_).above(separator_);
}

}  // namespace rovane
