#include "Activity/View/RVActivityGuessView.h"

#include "Activity/View/ActivityStyles.h"
#include "Common/Model/Formats.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::ActivityQuiz;

constexpr auto kPlaceholder = "pic_moren";
constexpr auto kUnknownShare = "0%";
/// A count-down longer than this is shown as this; no quiz runs for a month.
constexpr qint64 kLongestCount = 30LL * 24 * 3600;

}  // namespace

RVActivityGuessView::RVActivityGuessView()
    : timerLabel_(add<Label>("", ActivityStyles::quizTimer, Qt::AlignCenter)),
      themeBtn_(add<WebImageView>()) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    for (Label* label : {leftLabel_, rightLabel_}) {
        label->setBold();
        label->setTouchPolicy(TouchPolicy::Ignores);
    }
    leftBtn_->setPicture("actGuess_btn_blue_pressed", Button::Pressed);
    leftBtn_->setPicture("actGuess_btn_blue_pressed", Button::Disabled);
    leftBtn_->setPicture("actGuess_btn_blue_selected", Button::Selected);
    rightBtn_->setPicture("actGuess_btn_red_pressed", Button::Pressed);
    rightBtn_->setPicture("actGuess_btn_red_pressed", Button::Disabled);
    rightBtn_->setPicture("actGuess_btn_red_selected", Button::Selected);
    closeBtn_->setPicture("actGuess_ic_close_pressed", Button::Pressed);
    closeBtn_->hide();
    themeBtn_->setAccessibleName("活动详情");
    themeBtn_->downloadImage({}, kPlaceholder);
    leftBtn_->onClick([this] { activityGuessBtnClicked(Tap::Left); });
    rightBtn_->onClick([this] { activityGuessBtnClicked(Tap::Right); });
    themeBtn_->onTap([this] { activityGuessBtnClicked(Tap::Theme); });
    closeBtn_->onClick([this] { activityGuessBtnClicked(Tap::Close); });
}

View* RVActivityGuessView::themeBtn() const {
    return themeBtn_;
}

void RVActivityGuessView::setModel(const RVActivityGuessModel& model) {
    model_ = model;
    titleLabel_->setText(model.title);
    themeBtn_->downloadImage(model.imageAddress(), kPlaceholder);
    showShares(model.optionCntArray);
    if (model.delayClose != 0)
        closeDelay_.startOnce(std::chrono::seconds(std::clamp<qint64>(model.delayClose, 0, kLongestCount)),
                              [this] { closeBtn_->show(); });
}

void RVActivityGuessView::setLefttm(qint64 seconds) {
    if (countdown_.isRunning())
        return;
    // A quiz that comes without time left has ended already; it would otherwise count for ever.
    if (seconds <= 0)
        return forceEnd();
    countdown_.start(int(std::min(seconds, kLongestCount)), [this](int remaining) {
        timerLabel_->setText(clockText(remaining));
        if (remaining == 0)
            forceEnd();
    });
}

void RVActivityGuessView::refreshData(const QStringList& shares) {
    showShares(shares);
}

void RVActivityGuessView::showShares(const std::optional<QStringList>& shares) {
    const QStringList& names = model_.optionNameArray;
    if (names.size() != 2)
        return;
    // A list shorter than the options leaves the missing share unknown, as no list at all does.
    const auto share = [&shares](qsizetype index) {
        return shares && index < shares->size() ? shares->at(index) : QString(kUnknownShare);
    };
    leftLabel_->setText(QString("%1 %2").arg(names[0], share(0)));
    rightLabel_->setText(QString("%1 %2").arg(names[1], share(1)));
}

void RVActivityGuessView::bettingBtnRefreshed(bool isLeft) {
    leftBtn_->setSelected(isLeft);
    rightBtn_->setSelected(!isLeft);
}

void RVActivityGuessView::forceEnd() {
    countdown_.stop();
    timerLabel_->show();
    timerLabel_->setText("竞猜已结束");
}

void RVActivityGuessView::setForbidden(bool forbidden) {
    if (!forbidden)
        return;
    forceEnd();
    timerLabel_->setText("您已参与");
}

void RVActivityGuessView::destroy() {
    countdown_.stop();
    closeDelay_.stop();
    timerLabel_->hide();
}

void RVActivityGuessView::close() {
    activityGuessBtnClicked(Tap::Close);
}

void RVActivityGuessView::activityGuessBtnClicked(Tap tap) {
    const bool chosen = leftBtn_->isSelected() || rightBtn_->isSelected();
    if (tap != Tap::Close && chosen)
        return;
    emit clickBlk(tap);
}

void RVActivityGuessView::layoutChildren() {
    place(titleBg_).size(looks::titleBar.width(), looks::titleBar.height()).centerX().top();
    place(contentBg_)
        .size(looks::optionBar.width(), looks::optionBar.height())
        .below(titleBg_)
        .alignRight(titleBg_, 4);
    place(closeBtn_).size(looks::closeSide, looks::closeSide).rightOf(titleBg_, 5).alignTop(titleBg_);
    place(themeBtn_)
        .size(looks::theme.width(), looks::theme.height())
        .right(width() - titleBg_->frame().left() - 12)
        .centerY(contentBg_->frame().top() + 8 - height() / 2.0);
    place(titleLabel_)
        .width(200)
        .height(looks::titleBar.height())
        .alignLeft(titleBg_, 12)
        .centerYOn(titleBg_);
    place(timerLabel_)
        .width(65)
        .height(looks::titleBar.height() * 0.8)
        .alignRight(titleBg_)
        .alignBottom(titleBg_);
    place(middleIcon_).size(looks::versusSide, looks::versusSide).centerXOn(titleBg_).centerYOn(contentBg_);
    place(rightBtn_)
        .size(looks::option.width(), looks::option.height())
        .left(middleIcon_->frame().right())
        .centerYOn(contentBg_);
    place(leftBtn_)
        .size(looks::option.width(), looks::option.height())
        .leftOf(middleIcon_)
        .centerYOn(rightBtn_);
    place(leftLabel_).cover(leftBtn_);
    place(rightLabel_).cover(rightBtn_);
}

}  // namespace rovane
