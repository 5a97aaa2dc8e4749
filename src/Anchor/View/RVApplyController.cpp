#include "Anchor/View/RVApplyController.h"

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
constexpr int kCornerRadius = 8;
constexpr QColor kTitleColor{50, 50, 50};
constexpr QColor kApplyColor{54, 167, 225};
constexpr QColor kSeparatorColor{237, 237, 237};

}  // namespace

RVApplyController* RVApplyController::show() {
    auto card = std::make_unique<RVApplyController>();
    RVApplyController* shown = card.get();
    Popup::show(std::move(card), {.size = kSize});
    return shown;
}

RVApplyController::RVApplyController()
    : View(Qt::white),
      icon_(add<ImageView>("apply_video_icon", ContentMode::Center)),
      closeBtn_(add<Button>(Icon{"apply_closebtn", "关闭"})),
      titleLabel_(add<Label>(QString(), 16, kTitleColor, Qt::AlignHCenter)),
      separator_(add<Hairline>(kSeparatorColor)),
      applyBtn_(add<Button>(QString(), 16, kApplyColor)) {
    setCornerRadius(kCornerRadius);
    setClipsToCorners(true);
    titleLabel_->setMaxLines(0);
    applyBtn_->setTitleColor(Qt::white, Button::Pressed);
    applyBtn_->setFill(Qt::white);
    applyBtn_->setFill(kApplyColor, Button::Pressed);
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
