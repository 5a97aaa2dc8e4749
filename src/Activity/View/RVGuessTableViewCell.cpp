#include "Activity/View/RVGuessTableViewCell.h"

#include "Activity/View/ActivityStyles.h"
#include "App/State/RVSession.h"
#include "Common/Model/Formats.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Ui/Page.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::QuizCard;

struct MarkPicture {
    RVGuessClickItem::Mark mark;
    const char* picture;
    const char* name;
};

constexpr std::array kMarks{
    MarkPicture{RVGuessClickItem::Mark::Staked, "ic_touzhu", "投注"},
    MarkPicture{RVGuessClickItem::Mark::Winner, "ic_jieguo", "结果"},
    MarkPicture{RVGuessClickItem::Mark::Void, "ic_liuju", "流局"},
};

struct Amount {
    const char* title;
    qint64 coins;
};

constexpr std::array<Amount, 4> kAmounts{{{"100", 100}, {"1000", 1000}, {"1万", 10'000}, {"10万", 100'000}}};

}  // namespace

RVGuessClickItem::RVGuessClickItem(const QColor& colour)
    : bettingCountLabel_(add<Label>("", ActivityStyles::betCount.in(colour), Qt::AlignCenter)) {
    container_->setBackground(Colors::withAlpha(colour, int(255 * looks::answerOpacity)));
    container_->setBorder(ActivityStyles::quizHighlight, 0);
    statuesImageView_->hide();
    onTap([this] {
        if (type_ != Mark::Winner)
            emit clickBlock();
    });
}

void RVGuessClickItem::setType(Mark mark) {
    type_ = mark;
    const auto shown = std::ranges::find(kMarks, mark, &MarkPicture::mark);
    if (mark == Mark::None) {
        statuesImageView_->hide();
    } else if (shown != kMarks.end()) {
        statuesImageView_->setPicture(shown->picture);
        statuesImageView_->setAccessibleName(shown->name);
        statuesImageView_->show();
    }
}

void RVGuessClickItem::setSelect(bool selected) {
    if (type_ == Mark::Winner)
        return;
    selected_ = selected;
    container_->setBorder(ActivityStyles::quizHighlight, selected ? 1 : 0);
}

void RVGuessClickItem::setTexts(const QString& answer, const QString& score, const QString& stake) {
    desLabel_->setText(answer);
    scroeLabel_->setText(score);
    bettingCountLabel_->setText(stake);
}

void RVGuessClickItem::layoutChildren() {
    place(container_).fillWidth().top().height(looks::blockHeight);
    place(desLabel_).left(5).right(5).top(10).height(12);
    place(scroeLabel_).left(5).right(5).top(30).height(12);
    place(statuesImageView_).size(looks::markSide, looks::markSide).right().bottom();
    place(bettingCountLabel_).fillWidth().below(container_, 5).height(10);
}

RVGuessTableViewCell::RVGuessTableViewCell()
    : leftItem_(container_->add<RVGuessClickItem>(Colors::accent)),
      rightItem_(container_->add<RVGuessClickItem>(ActivityStyles::quizSecondAnswer)) {
    container_->setBackground(ActivityStyles::quizCard);
    container_->setBorder(ActivityStyles::quizCardLine, 0.5);
    versus_->setAccessibleName("对战");
    connect(leftItem_, &RVGuessClickItem::clickBlock, this, [this] { picked(GuessAnswer::First); });
    connect(rightItem_, &RVGuessClickItem::clickBlock, this, [this] { picked(GuessAnswer::Second); });
}

void RVGuessTableViewCell::configCell(RVGuessItemModel* model) {
    model_ = model;
    titleDesLabel_->setText(model->question);
    const auto score = [](const QString& total, const QString& percent) {
        return QString("%1(%2%3)").arg(total, percent, "%");
    };
    const auto stake = [](qint64 coins) { return coins > 0 ? QString("已投注 %1").arg(coins) : QString(); };
    leftItem_->setTexts(model->answer1, score(model->total1, model->percent1), stake(model->user1));
    rightItem_->setTexts(model->answer2, score(model->total2, model->percent2), stake(model->user2));
    using Mark = RVGuessClickItem::Mark;
    // A reused card may show another quiz's winner, whose frame would otherwise stay.
    leftItem_->setType(Mark::None);
    rightItem_->setType(Mark::None);
    leftItem_->setSelect(false);
    rightItem_->setSelect(false);
    leftItem_->setType(model->user1 > 0 ? Mark::Staked : Mark::None);
    rightItem_->setType(model->user2 > 0 ? Mark::Staked : Mark::None);
    if (model->isEnded()) {
        const GuessAnswer winner = GuessAnswer(model->answer);
        const bool isVoid = winner != GuessAnswer::First && winner != GuessAnswer::Second;
        leftItem_->setType(isVoid ? Mark::Void : winner == GuessAnswer::First ? Mark::Winner : Mark::None);
        rightItem_->setType(isVoid ? Mark::Void : winner == GuessAnswer::Second ? Mark::Winner : Mark::None);
    }
    if (model->type == GuessAnswer::First || model->type == GuessAnswer::Second ||
        model->type == GuessAnswer::None) {
        leftItem_->setSelect(model->type == GuessAnswer::First);
        rightItem_->setSelect(model->type == GuessAnswer::Second);
    }
}

void RVGuessTableViewCell::updateEndTime() {
    if (!model_)
        return;
    --model_->countdownStop;
    const auto closed = [this] {
        countDownTimeLabel_->setTextColor(Colors::white(0.3));
        countDownTimeLabel_->setText("已截止下注");
    };
    switch (GuessStatus(model_->status)) {
    case GuessStatus::Open:
        if (model_->countdownStop > 0)
            countDownTimeLabel_->setText(QString("剩余下注时间: %1").arg(countDown(model_->countdownStop)));
        else
            closed();
        break;
    case GuessStatus::Closed:
        closed();
        break;
    case GuessStatus::Ended:
    case GuessStatus::Settled:
        countDownTimeLabel_->setTextColor(Colors::white(0.8));
        countDownTimeLabel_->setText(model_->hasStake() ? "竞猜已结束 奖励将在2分钟后结算" : "竞猜已结束");
        break;
    default:
        break;
    }
}

void RVGuessTableViewCell::picked(GuessAnswer answer) {
    if (!model_ || !model_->isOpen())
        return;
    model_->type = answer;
    emit clikeCellItem(*model_);
}

void RVGuessTableViewCell::layoutChildren() {
    place(container_).left(looks::cardInset).right(looks::cardInset).fillHeight();
    place(titleDesLabel_).left(10).right(10).top(10).height(12);
    place(leftItem_)
        .size(looks::itemSize.width(), looks::itemSize.height())
        .left(5)
        .below(titleDesLabel_, 10);
    place(rightItem_)
        .size(looks::itemSize.width(), looks::itemSize.height())
        .right(5)
        .below(titleDesLabel_, 10);
    place(versus_).size(21, 12).centerAt(
        {container_->width() / 2.0, leftItem_->frame().top() + looks::blockHeight / 2.0});
    place(countDownTimeLabel_).fillWidth().bottom(5).height(12);
}

RVGuessNumBtn::RVGuessNumBtn(const QString& title, qint64 amount)
    : Button(title, ActivityStyles::betCaption), amount_(amount) {
    setAccessibleName(QString("下注%1").arg(title));
    setTitleColor(Colors::accent, Selected);
    setCornerRadius(looks::amountRadius);
    setBorder(Colors::secondaryText, 1);
}

void RVGuessNumBtn::setChosen(bool chosen) {
    setSelected(chosen);
    setBorder(chosen ? Colors::accent : Colors::secondaryText, 1);
}

RVGuessBottomView::RVGuessBottomView() : View(ActivityStyles::quizBar) {
    for (size_t index = 0; index < kAmounts.size(); ++index) {
        amounts_[index] = add<RVGuessNumBtn>(kAmounts[index].title, kAmounts[index].coins);
        RVGuessNumBtn* button = amounts_[index];
        button->onClick([this, button] { choose(button); });
    }
    okBtn_->setFill(Colors::accent);
    okBtn_->setFill(Colors::accentPressed, Button::Pressed);
    okBtn_->setCornerRadius(looks::amountRadius);
    okBtn_->onClick([this] { confirm(); });
    choose(amounts_.front());
    updateCoin();
}

void RVGuessBottomView::updateCoin() {
    blaceLabel_->setText(QString("洛凡币  %1").arg(RVSession::shared().user().rich.coin.count));
}

void RVGuessBottomView::choose(RVGuessNumBtn* button) {
    if (button == tempBtn_)
        return;
    if (tempBtn_)
        tempBtn_->setChosen(false);
    tempBtn_ = button;
    button->setChosen(true);
    payCount_ = button->amount();
}

void RVGuessBottomView::confirm() {
    if (RVSession::shared().user().rich.coin.count < payCount_)
        return CommonFunc::showTip("余额不足,下注失败", nearest<Page>(this));
    emit payCoinCount(payCount_);
}

void RVGuessBottomView::layoutChildren() {
    place(betLabel_).left(5).top(8).size(60, 12);
    place(blaceLabel_).right(5).top(8).size(150, 12);
    View* previous = nullptr;
    for (RVGuessNumBtn* button : amounts_) {
        if (previous)
            place(button)
                .size(looks::amountSize.width(), looks::amountSize.height())
                .rightOf(previous, 3)
                .top(25);
        else
            place(button).size(looks::amountSize.width(), looks::amountSize.height()).left(5).top(25);
        previous = button;
    }
    place(okBtn_).size(looks::amountSize.width(), looks::amountSize.height()).right(5).top(25);
}

}  // namespace rovane
