#include "Partner/View/RVSgsAlertView.h"

#include "Partner/View/PartnerStyles.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = PartnerStyles::Clue;

/// Shorter messages stand centred.
constexpr int kCentredLength = 15;

class ClueCard : public View {
public:
    ClueCard(const QString& message, bool confirms, Action dismiss, Action confirm)
        : View(PartnerStyles::cardGround), confirms_(confirms) {
        setCornerRadius(8);
        title_->setBold();
        message_->setText(message);
        message_->setMaxLines(0);
        message_->setAlignment(message.size() < kCentredLength ? Qt::AlignCenter
                                                               : Qt::AlignLeft | Qt::AlignVCenter);
        close_->setAccessibleName("关闭");
        close_->onClick(dismiss);
        left_->setFill(PartnerStyles::cardButton);
        left_->setTitleColor(PartnerStyles::cardButtonPressed, Button::Pressed);
        left_->setCornerRadius(5);
        left_->onClick(dismiss);
        right_->setVisible(confirms);
        right_->setBorder(PartnerStyles::cardButton, 1);
        right_->setCornerRadius(5);
        right_->onClick(confirm);
    }

protected:
    void layoutChildren() override {
        place(close_).size(20, 20).right(0).top(0);
        place(title_).width(width() * 0.85).height(20).centerX().top(25);
        const int buttonsTop = height() - 25 - looks::buttonSize.height();
        place(message_)
            .width(width() * 0.85)
            .centerX()
            .below(title_)
            .height(buttonsTop - title_->frame().bottom());
        const int offset = confirms_ ? -60 : 0;
        place(left_)
            .size(looks::buttonSize.width(), looks::buttonSize.height())
            .centerX(offset)
            .top(buttonsTop);
        place(right_).size(looks::buttonSize.width(), looks::buttonSize.height()).centerX(60).top(buttonsTop);
    }

private:
    bool confirms_;
    Button* close_ = add<Button>(Icon{"popup_close", "关闭"});
    Label* title_ = add<Label>("温馨提示：", PartnerStyles::panelTitle.in(PartnerStyles::cardText));
    Label* message_ = add<Label>(QString(), PartnerStyles::text.in(PartnerStyles::cardText));
    Button* left_ =
        add<Button>(confirms_ ? "取消" : "确定", PartnerStyles::text.in(PartnerStyles::cardButtonTitle));
    Button* right_ = add<Button>("确定", PartnerStyles::text.in(PartnerStyles::cardButton));
};

}  // namespace

void RVSgsAlertView::show(const QString& message, Action clickHandle) {
    dismiss();
    const bool confirms = bool(clickHandle);
    auto card = std::make_unique<ClueCard>(
        message, confirms, [this] { dismiss(); }, [clickHandle] { callIfSet(clickHandle); });
    card->resize(looks::cardSize);
    card_ = Popup::show(std::move(card),
                        {.size = looks::cardSize, .dimming = 0.8, .cancellable = false, .topmost = true});
}

bool RVSgsAlertView::isShown() const {
    return card_ && !card_->isDismissed();
}

void RVSgsAlertView::dismiss() {
    if (card_ && !card_->isDismissed())
        card_->dismiss();
    card_ = nullptr;
}

}  // namespace rovane
