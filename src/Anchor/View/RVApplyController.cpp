#include "Anchor/View/RVApplyController.h"

#include "Anchor/View/AnchorStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

constexpr int kCloseSide = 34;
constexpr int kIconSide = 90;
constexpr int kButtonHeight = 48;
constexpr int kApplyCornerRadius = 8;

}  // namespace

RVApplyController* RVApplyController::show() {
    auto card = std::make_unique<RVApplyController>();
    RVApplyController* shown = card.get();
    Popup::show(std::move(card), {.size = kSize});
    return shown;
}

RVApplyController::RVApplyController()
    : View(Colors::surface),
      icon_(add<ImageView>("apply_video_icon", ContentMode::Center)),
      closeBtn_(add<Button>(Icon{"apply_closebtn", "关闭"})),
      titleLabel_(add<Label>(QString(), AnchorStyles::applyTitle, Qt::AlignHCenter)),
      separator_(add<Hairline>(Colors::separator)),
      applyBtn_(add<Button>(QString(), AnchorStyles::apply)) {
    setCornerRadius(kApplyCornerRadius);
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
    place(closeBtn_).size(kCloseSide, kCloseSide).top(5).right(5);
    place(icon_).size(kIconSide, kIconSide).top(20).centerX();
    place(applyBtn_).fillWidth().height(kButtonHeight).bottom();
    place(separator_).fillWidth().height(1).above(applyBtn_);
    place(titleLabel_).fillWidth(12).below(icon_).above(separator_);
}

}  // namespace rovane
