#include "MobileRoom/View/MPBottomBar.h"

#include "Ui/Button.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

Button* pressable(View& bar, const QString& picture, const QString& name) {
    auto* button = bar.add<Button>(Icon{picture, name});
    button->setPicture(picture + "_pressed", Button::Pressed);
    return button;
}

}  // namespace

MPBottomBar::MPBottomBar()
    : moreBtn_(add<Button>(Icon{"mp_bottom_more", "更多"})),
      chatBtn_(pressable(*this, "mp_bottom_chat", "聊天")),
      shareBtn_(pressable(*this, "mp_bottom_share", "分享")),
      landscapeBtn_(pressable(*this, "mp_bottom_full", "全屏")),
      giftBtn_(add<Button>(Icon{"mp_gift_normal", "礼物"})) {
    giftBtn_->setPicture("mp_gift_pressed", Button::Pressed);
    updatePortraitVideo(true);
}

void MPBottomBar::updatePortraitVideo(bool portraitVideo) {
    portraitVideo_ = portraitVideo;
    landscapeBtn_->setVisible(!portraitVideo);
    setNeedsLayout();
}

void MPBottomBar::showLandscape(bool landscape) {
    const QString picture = landscape ? "mp_bottom_small" : "mp_bottom_full";
    landscapeBtn_->setPicture(picture);
    landscapeBtn_->setPicture(picture + "_pressed", Button::Pressed);
    landscapeBtn_->setAccessibleName(landscape ? "退出全屏" : "全屏");
}

void MPBottomBar::layoutChildren() {
    place(moreBtn_).size(kButtonSide, kButtonSide).left(0).centerY();
    place(chatBtn_).size(kButtonSide, kButtonSide).rightOf(moreBtn_).centerY();
    place(shareBtn_).size(kButtonSide, kButtonSide).rightOf(chatBtn_).centerY();
    place(landscapeBtn_).size(portraitVideo_ ? 0 : kButtonSide, kButtonSide).rightOf(shareBtn_).centerY();
    place(giftBtn_).size(kButtonSide, kButtonSide).right(0).centerY();
}

}  // namespace rovane
