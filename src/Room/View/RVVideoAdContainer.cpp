#include "Room/View/RVVideoAdContainer.h"

#include "Room/View/RoomStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

constexpr QSize kEndButton{120, 25};
constexpr int kEndButtonTop = 42;
constexpr int kBackSide = 40;
constexpr int kInset = 5;

}  // namespace

RVVideoAdContainer::RVVideoAdContainer() {
    setBackground(Colors::videoGround);
    endBtn_->setFill(Colors::black(0.6));
    endBtn_->setFill(RoomStyles::adClosePressed, Button::Pressed);
    endBtn_->setCornerRadius(3);
    backBtn_->setPicture("player_por_back_normal");
    backBtn_->setPicture("player_por_back_pressed", Button::Pressed);
    backBtn_->setAccessibleName("返回");
    backBtn_->setVisible(false);
}

void RVVideoAdContainer::setIsFull(bool full) {
    isFull_ = full;
    backBtn_->setVisible(full);
}

void RVVideoAdContainer::layoutChildren() {
    place(contentView_).fill();
    place(endBtn_).size(kEndButton.width(), kEndButton.height()).top(kEndButtonTop).right(kInset);
    place(backBtn_).size(kBackSide, kBackSide).left(kInset).top(kInset);
}

}  // namespace rovane
