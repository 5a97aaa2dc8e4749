#pragma once

#include "Activity/Model/RVActivityGuessManger.h"
#include "Activity/View/ActivityStyles.h"
#include "Common/Model/Countdown.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class WebImageView;

/// The card of an activity quiz in the game room: the title and the time left, the two options and their
/// shares, the activity's picture and a close button that shows after a while. It reports taps alone.
class RVActivityGuessView : public View {
    Q_OBJECT

public:
    enum class Tap { Close = 0, Left = 1, Right = 2, Theme = 3 };
    static constexpr QSize kSize{450, 70};

    RVActivityGuessView();

    void setModel(const RVActivityGuessModel& model);
    const RVActivityGuessModel& model() const { return model_; }
    /// Starts the count-down; one that runs already goes on.
    void setLefttm(qint64 seconds);
    void refreshData(const QStringList& shares);
    /// Marks the side that the viewer took.
    void bettingBtnRefreshed(bool isLeft);
    void forceEnd();
    /// The viewer has taken part already.
    void setForbidden(bool forbidden);
    /// Stops the count-down and hides its text.
    void destroy();
    void close();

    QString timerText() const { return timerLabel_->text(); }
    QString leftText() const { return leftLabel_->text(); }
    QString rightText() const { return rightLabel_->text(); }
    Button* leftBtn() const { return leftBtn_; }
    Button* rightBtn() const { return rightBtn_; }
    Button* closeBtn() const { return closeBtn_; }
    View* themeBtn() const;

signals:
    void clickBlk(RVActivityGuessView::Tap tap);

protected:
    void layoutChildren() override;

private:
    void showShares(const std::optional<QStringList>& shares);
    void activityGuessBtnClicked(Tap tap);

    RVActivityGuessModel model_;
    Countdown countdown_;
    Timer closeDelay_;
    ImageView* contentBg_ = add<ImageView>("actGuess_bg_btn");
    Button* leftBtn_ = add<Button>(Icon{"actGuess_btn_blue_normal", "左方"});
    Button* rightBtn_ = add<Button>(Icon{"actGuess_btn_red_normal", "右方"});
    Label* leftLabel_ = add<Label>("", ActivityStyles::quizText, Qt::AlignCenter);
    Label* rightLabel_ = add<Label>("", ActivityStyles::quizText, Qt::AlignCenter);
    ImageView* middleIcon_ = add<ImageView>("actGuess_ic_vs", ContentMode::Center);
    ImageView* titleBg_ = add<ImageView>("actGuess_bg_title");
    Label* titleLabel_ = add<Label>("", ActivityStyles::quizTitle, Qt::AlignCenter);
    Label* timerLabel_;
    WebImageView* themeBtn_;
    Button* closeBtn_ = add<Button>(Icon{"actGuess_ic_close_normal", "关闭"});
};

}  // namespace rovane
