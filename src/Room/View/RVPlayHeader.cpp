#include "Room/View/RVPlayHeader.h"

#include "Common/View/Palette.h"
#include "Room/View/RoomStyles.h"

namespace rovane {
namespace looks = RoomStyles::PlayHeader;

RVPlayHeader::RVPlayHeader(const QStringList& titles) : View(Colors::surface) {
    tabs_->setBarStyle({.title = RoomStyles::playTab, .indicatorSpansTitle = true});
    tabs_->setTitles(titles);
    signBtn_->setTitleColor(Colors::secondaryText, Button::Pressed);
    signBtn_->setPicturePosition(Button::PicturePosition::Left, looks::pictureGap);
    connect(signBtn_, &Button::clicked, this, &RVPlayHeader::signBtnClick);
    updateSignButton();
}

void RVPlayHeader::setFollowState(FollowState state) {
    followState_ = state;
    updateSignButton();
}

void RVPlayHeader::setIsSigned(bool isSigned) {
    isSigned_ = isSigned;
    updateSignButton();
}

void RVPlayHeader::updateSignButton() {
    const bool follows = followState_ == FollowState::Followed;
    const bool done = follows && isSigned_;
    const QString title = !follows ? "订阅" : done ? "已签到" : "签到";
    signBtn_->setTitle(title);
    signBtn_->setAccessibleName(title);
    signBtn_->setPicture(!follows ? "ic_dingyue_tab" : done ? QString() : "ic_qiandao");
    signBtn_->setFill(!follows ? Palette::coral : done ? Colors::separator : Colors::accent);
    signBtn_->setTitleColor(done ? Colors::secondaryText : Colors::textOnDark);
    signBtn_->setEnabled(!done);
}

void RVPlayHeader::layoutChildren() {
    const int tabsWidth = width() * 4 / 5;
    place(tabs_).left(0).width(tabsWidth).fillHeight();
    // The button fills the last fifth; the line runs under the tabs alone.
    place(signBtn_).left(tabsWidth).right(0).fillHeight();
    place(line_).left(0).width(tabsWidth).height(1).bottom(0);
}

}  // namespace rovane
