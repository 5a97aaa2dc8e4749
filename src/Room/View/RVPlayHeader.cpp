#include "Room/View/RVPlayHeader.h"

namespace rovane {
namespace {

constexpr int kButtonHeight = 24;
constexpr int kButtonWidth = 58;
constexpr int kButtonMargin = 10;

}  // namespace

RVPlayHeader::RVPlayHeader(const QStringList& titles) : View(Qt::white) {
    tabs_->setBarStyle({.fontSize = 14});
    tabs_->setTitles(titles);
    signBtn_->setCornerRadius(kButtonHeight / 2.0);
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
    signBtn_->setFill(done ? Colors::separator : Colors::accent);
    signBtn_->setTitleColor(done ? Colors::secondaryText : Colors::textOnDark);
    signBtn_->setEnabled(!done);
}

void RVPlayHeader::layoutChildren() {
    const int tabsWidth = width() * 4 / 5;
    place(tabs_).left(0).width(tabsWidth).fillHeight();
    place(signBtn_).size(kButtonWidth, kButtonHeight).right(kButtonMargin).centerY();
    place(line_).left(0).fillWidth().height(1).bottom(0);
}

}  // namespace rovane
