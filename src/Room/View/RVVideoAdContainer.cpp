#include "Room/View/RVVideoAdContainer.h"

#include "Room/View/RoomStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace looks = RoomStyles::VideoAd;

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
    place(endBtn_)
        .size(looks::endButton.width(), looks::endButton.height())
        .top(looks::endButtonTop)
        .right(looks::inset);
    place(backBtn_).size(looks::backSide, looks::backSide).left(looks::inset).top(looks::inset);
}

}  // namespace rovane
