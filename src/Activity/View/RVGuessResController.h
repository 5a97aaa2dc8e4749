#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

class Popup;

/// How a quiz ended for the viewer.
struct RVGuessResModel {
    enum Result { Won = 1, Lost = 2, Void = 3 };

    /// The card's heading: "竞猜结果" for a settlement, another for a changed result.
    QString title;
    QString ID;
    QString question;
    int result = 0;
    qint64 amount = 0;
};

/// The small card that tells the viewer how a quiz ended: won or lost an amount, or void and refunded.
class RVGuessResController : public View {
public:
    static constexpr auto kSettledTitle = "竞猜结果";

    explicit RVGuessResController(RVGuessResModel model);

    static Popup* show(RVGuessResModel model);
    QString resultText() const { return guessResLb_->text(); }

protected:
    void layoutChildren() override;

private:
    void getResStringWithType(int result, qint64 amount);
    static StyledText createResString(bool won, qint64 amount);
    void confirmBtnClicked();

    RVGuessResModel model_;
    Label* titleLabel_;
    Label* questionLabel_;
    Label* guessResLb_ = add<Label>("", ActivityStyles::body, Qt::AlignCenter);
    Label* noteLabel_;
    Hairline* separator_ = add<Hairline>();
    Button* confirm_ = add<Button>("确定", ActivityStyles::quizConfirm);
};

}  // namespace rovane
