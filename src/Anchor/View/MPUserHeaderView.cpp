#include "Anchor/View/MPUserHeaderView.h"

#include "Anchor/View/AnchorStyles.h"
#include "Common/Model/Formats.h"
#include "Common/View/WebImageView.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

Label* boldLabel(View& header, const QString& text, const QColor& color) {
    auto* label = header.add<Label>(text, AnchorStyles::headerCaption.in(color));
    label->setBold();
    return label;
}

}  // namespace

MPUserHeaderView::MPUserHeaderView()
    : loadingView_(add<View>(Colors::surface)),
      closeBtn_(add<Button>(Icon{"ic_live_close", "结束直播"})),
      userAvaterView_(add<WebImageView>()),
      userNameLabel_(add<Label>(QString(), AnchorStyles::anchorName)),
      liveState_(boldLabel(*this, "正在加载", AnchorStyles::stateGrey)),
      liveTimeLabel_(boldLabel(*this, "00:00:00", Colors::textOnDark)),
      cntTitle_(boldLabel(*this, "观众: ", Colors::textOnDark)),
      cntLabel_(boldLabel(*this, "0", Colors::textOnDark)) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    closeBtn_->setPicture("ic_live_close_press", Button::Pressed);
    closeBtn_->onClick([this] { emit closeLiveView(); });
    userAvaterView_->setCornerRadius(AnchorStyles::headerAvatarSide / 2.0);
    userAvaterView_->setClipsToCorners(true);
    userAvaterView_->setBorder(AnchorStyles::avatarBorder, 1);
    userNameLabel_->setBold();
    liveTimeLabel_->hide();
}

MPUserHeaderView::~MPUserHeaderView() = default;

void MPUserHeaderView::layoutChildren() {
    place(loadingView_).fillWidth().top().height(3);
    place(closeBtn_).size(44, 44).top(10).right(5);
    place(userAvaterView_)
        .size(AnchorStyles::headerAvatarSide, AnchorStyles::headerAvatarSide)
        .left(10)
        .top(10);
    place(userNameLabel_).rightOf(userAvaterView_, 10).alignTop(userAvaterView_).size(180, 18);
    place(liveState_).alignLeft(userNameLabel_).below(userNameLabel_).size(80, 24);
    place(liveTimeLabel_).cover(liveState_);
    place(cntTitle_).rightOf(liveState_).alignTop(liveState_).size(40, 20);
    place(cntLabel_).rightOf(cntTitle_).alignTop(cntTitle_).size(80, 20);
}

void MPUserHeaderView::setMPLiveState(int state) {
    switch (state) {
    case 0:
        loadingView_->show();
        liveState_->setText("直播准备中");
        liveState_->show();
        liveTimeLabel_->hide();
        return;
    case 1:
        loadingView_->hide();
        liveState_->setText("直播中");
        liveState_->hide();
        liveTimeLabel_->show();
        return;
    case 2:
    case 3:
        loadingView_->hide();
        liveState_->setText("直播已结束");
        liveState_->show();
        liveTimeLabel_->hide();
        return;
    default:
        return;
    }
}

void MPUserHeaderView::setMPLiveInfo(const RVRoomInfo& info) {
    setMPLiveState(1);
    publishedTime_ = info.liveTime;
    userAvaterView_->downloadImage(info.avatar + "-medium", "default_avatar");
    userNameLabel_->setText(info.nickname);
    setMPOnline(info.online.toLongLong());
}

void MPUserHeaderView::setMPOnline(qint64 count) {
    cntLabel_->setText(getNumberFormat(count));
}

void MPUserHeaderView::startLiveTimer() {
    timer_.startRepeating(1s, [this] { updateLiveTime(); });
    updateLiveTime();
}

void MPUserHeaderView::stopLiveTimer() {
    timer_.stop();
}

QString MPUserHeaderView::clockText(qint64 seconds) {
    if (seconds < 1)
        return "00:00:00";
    return QString("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QChar('0'))
        .arg(seconds % 3600 / 60, 2, 10, QChar('0'))
        .arg(seconds % 60, 2, 10, QChar('0'));
}

void MPUserHeaderView::updateLiveTime() {
    if (publishedTime_ <= 0)
        return;
    const double now = Clock::now().toMSecsSinceEpoch() / 1000.0;
    liveTimeLabel_->setText(clockText(qint64(now - publishedTime_)));
}

}  // namespace rovane
