#include "Activity/View/RVGuessResController.h"

#include "Activity/View/ActivityStyles.h"
#include "Common/View/Palette.h"
#include "Ui/Placement.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::QuizResult;

QString noteFor(const QString& title) {
    return title == RVGuessResController::kSettledTitle ? "如果有异议请联系主播，奖励将在2分钟后结算"
                                                        : "您参与的竞猜已更改结果,如有异议请联系主播";
}

}  // namespace

RVGuessResController::RVGuessResController(RVGuessResModel model)
    : View(Colors::surface),
      model_(std::move(model)),
      titleLabel_(add<Label>(model_.title, ActivityStyles::quizResultTitle, Qt::AlignCenter)),
      questionLabel_(add<Label>(QString("竞猜: %1").arg(model_.question), ActivityStyles::quizQuestion,
                                Qt::AlignCenter)),
      noteLabel_(add<Label>(noteFor(model_.title), ActivityStyles::betCaption, Qt::AlignCenter)) {
    setStyle(Styles::card);
    titleLabel_->setBold();
    questionLabel_->setMaxLines(0);
    confirm_->setFill(Colors::surface);
    confirm_->setFill(Colors::secondaryText, Button::Pressed);
    confirm_->onClick([this] { confirmBtnClicked(); });
    getResStringWithType(model_.result, model_.amount);
}

Popup* RVGuessResController::show(RVGuessResModel model) {
    return Popup::show(std::make_unique<RVGuessResController>(std::move(model)), {.size = looks::size});
}

void RVGuessResController::getResStringWithType(int result, qint64 amount) {
    switch (result) {
    case RVGuessResModel::Won:
        return guessResLb_->setStyledText(createResString(true, amount));
    case RVGuessResModel::Lost:
        return guessResLb_->setStyledText(createResString(false, amount));
    case RVGuessResModel::Void:
        return guessResLb_->setText("该竞猜流局，洛凡币已退回");
    default:
        return guessResLb_->setText({});
    }
}

StyledText RVGuessResController::createResString(bool won, qint64 amount) {
    return {{.text = won ? "赢" : "输", .color = won ? Palette::coral : Colors::accent},
            {.text = QString(" %1").arg(amount), .color = Palette::strongText}};
}

void RVGuessResController::confirmBtnClicked() {
    if (Popup* popup = nearest<Popup>(this))
        popup->dismiss();
}

void RVGuessResController::layoutChildren() {
    place(titleLabel_).fillWidth().top().height(44);
    place(questionLabel_).fillWidth(10).below(titleLabel_, 5);
    place(guessResLb_).fillWidth().below(questionLabel_).height(30);
    place(confirm_).fillWidth().bottom().height(looks::buttonHeight);
    place(separator_).fillWidth().above(confirm_).height(0.5);
    place(noteLabel_).fillWidth().above(separator_, 5).height(14);
}

}  // namespace rovane
