#pragma once

#include "Activity/Model/RVGuessItemModel.h"
#include "Activity/View/ActivityStyles.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// One answer on a quiz card: its text, total and share, a mark, the viewer's stake and the pick frame.
class RVGuessClickItem : public View {
    Q_OBJECT

public:
    enum class Mark { None = 0, Staked = 1, Winner = 2, Void = 5 };

    explicit RVGuessClickItem(const QColor& colour);

    Mark type() const { return type_; }
    void setType(Mark mark);
    /// The winning answer keeps its frame as it is.
    void setSelect(bool selected);
    bool isSelected() const { return selected_; }
    void setTexts(const QString& answer, const QString& score, const QString& stake);

signals:
    /// Not sent while the item shows the winning mark.
    void clickBlock();

protected:
    void layoutChildren() override;

private:
    Mark type_ = Mark::None;
    bool selected_ = false;
    View* container_ = add<View>();
    Label* desLabel_ = container_->add<Label>("", ActivityStyles::quizText, Qt::AlignCenter);
    Label* scroeLabel_ = container_->add<Label>("", ActivityStyles::quizText, Qt::AlignCenter);
    ImageView* statuesImageView_ = container_->add<ImageView>();
    Label* bettingCountLabel_;
};

/// The card of one quiz in the drawer: the question, the two answers and the time left for bets.
class RVGuessTableViewCell : public View {
    Q_OBJECT

public:
    RVGuessTableViewCell();

    /// The record is the drawer's, which outlives the card's use of it.
    void configCell(RVGuessItemModel* model);
    /// One second has passed.
    void updateEndTime();

    RVGuessClickItem* leftItem() const { return leftItem_; }
    RVGuessClickItem* rightItem() const { return rightItem_; }
    QString countDownText() const { return countDownTimeLabel_->text(); }

signals:
    /// The viewer picked an answer of an open quiz; the record's pick is set already.
    void clikeCellItem(const RVGuessItemModel& model);

protected:
    void layoutChildren() override;

private:
    void picked(GuessAnswer answer);

    RVGuessItemModel* model_ = nullptr;
    View* container_ = add<View>();
    Label* titleDesLabel_ = container_->add<Label>("", ActivityStyles::quizText, Qt::AlignCenter);
    RVGuessClickItem* leftItem_;
    RVGuessClickItem* rightItem_;
    ImageView* versus_ = container_->add<ImageView>("ic_vs");
    Label* countDownTimeLabel_ = container_->add<Label>("", ActivityStyles::quizCountdown, Qt::AlignCenter);
};

/// An amount of the bet bar; chosen, its frame takes the accent colour too.
class RVGuessNumBtn : public Button {
public:
    RVGuessNumBtn(const QString& title, qint64 amount);
    qint64 amount() const { return amount_; }
    void setChosen(bool chosen);

private:
    qint64 amount_;
};

/// The bar under the quizzes: the viewer's coins, four amounts and the confirmation.
class RVGuessBottomView : public View {
    Q_OBJECT

public:
    RVGuessBottomView();

    /// Reads the balance from the signed-in user.
    void updateCoin();
    qint64 payCount() const { return payCount_; }

signals:
    /// The viewer confirmed an amount that the balance covers.
    void payCoinCount(qint64 amount);

protected:
    void layoutChildren() override;

private:
    void choose(RVGuessNumBtn* button);
    void confirm();

    qint64 payCount_ = 0;
    RVGuessNumBtn* tempBtn_ = nullptr;
    Label* betLabel_ = add<Label>("下注", ActivityStyles::betCaption);
    Label* blaceLabel_ = add<Label>("", ActivityStyles::betCaption, Qt::AlignRight);
    std::array<RVGuessNumBtn*, 4> amounts_;
    Button* okBtn_ = add<Button>("确定", ActivityStyles::quizText);
};

}  // namespace rovane
