#include "Message/View/RVPrivateLetterCell.h"

#include "Message/View/MessageStyles.h"

namespace rovane {
namespace {

namespace looks = MessageStyles::PrivateLetterCell;

}  // namespace

RVPrivateLetterCell::RVPrivateLetterCell() {
    avatarImgView_->setCornerRadius(17);
    userLabel_->setBold();
    redIcon_->setCornerRadius(looks::dotSize / 2.0);
    separator_->setTouchPolicy(TouchPolicy::Ignores);
}

void RVPrivateLetterCell::setModel(const RVPrivateLetter& letter) {
    avatarImgView_->downloadImage(QString("%1-big").arg(letter.avatar), "default_avatar");
    userLabel_->setText(letter.nickname);
    titleLabel_->setText(letter.title);
    timeLabel_->setText(letter.time);
    refuseLb_->setVisible(letter.refuse);
    attactmentIcon_->setVisible(letter.isAttachmentPending());
    redIcon_->setVisible(isRecieve_ && letter.readtype != 1);
    setAccessibleName(QString("%1 %2").arg(letter.nickname, letter.title));
    setNeedsLayout();
}

void RVPrivateLetterCell::layoutChildren() {
    SwipeRow::layoutChildren();
    place(avatarImgView_).size(looks::avatarSize, looks::avatarSize).left(7).centerY();
    place(timeLabel_).right(7).width(timeLabel_->sizeHint().width()).top(5).bottom(height() / 2.0);
    place(userLabel_)
        .rightOf(avatarImgView_, 10)
        .width(std::min(userLabel_->sizeHint().width(), width() / 2))
        .top(5)
        .bottom(height() / 2.0);
    place(refuseLb_)
        .rightOf(userLabel_, 5)
        .width(refuseLb_->sizeHint().width())
        .height(looks::tagHeight)
        .centerYOn(userLabel_);
    place(attactmentIcon_)
        .rightOf(userLabel_, 5)
        .size(looks::tagHeight, looks::tagHeight)
        .centerYOn(userLabel_);
    place(titleLabel_).alignLeft(userLabel_).right(7).below(userLabel_).height(userLabel_->height());
    place(redIcon_).size(looks::dotSize, looks::dotSize).centerAt(avatarImgView_->frame().topRight());
    place(separator_).alignLeft(titleLabel_).right().bottom().height(1);
}

}  // namespace rovane
