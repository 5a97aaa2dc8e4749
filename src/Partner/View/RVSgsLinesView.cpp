#include "Partner/View/RVSgsLinesView.h"

#include "App/State/RVSession.h"
#include "Common/View/Messages.h"
#include "Common/View/WebImageView.h"
#include "Partner/Model/RVSgsHelper.h"
#include "Partner/View/PartnerStyles.h"
#include "Partner/View/PartnerViews.h"
#include "Ui/Label.h"

namespace rovane {
namespace {

constexpr auto kPlaceholder = "bg_luckybag";

/// The side of a slot of each row: a regular one is 0.8 of it wide, an evening one 7/9.
int regularSide() {
    return PartnerViews::isSmallScreen() ? 90 : 125;
}
int eveningSide() {
    return PartnerViews::isSmallScreen() ? 80 : 100;
}

template <size_t count>
void placeRow(View& row, const std::array<RVSgsLinesItemView*, count>& items, QSize slot, int inset,
              int top) {
    const double spacing = (row.width() - 2.0 * inset - count * slot.width()) / (count - 1);
    for (size_t index = 0; index < count; ++index) {
        items[index]->setFrame(
            {int(inset + index * (slot.width() + spacing)), top, slot.width(), slot.height()});
    }
}

template <size_t count>
void fillRow(const std::array<RVSgsLinesItemView*, count>& items, const RVSgsRewards& prizes) {
    for (size_t index = 0; index < count; ++index) {
        if (index < prizes.size())
            items[index]->setModel(prizes[index]);
        else
            items[index]->forgetModel();
    }
}

}  // namespace

RVSgsLinesItemView::RVSgsLinesItemView() {
    box_ = add<View>(PartnerStyles::slot);
    box_->setCornerRadius(6);
    box_->setBorder(PartnerStyles::counter, 1);
    img_ = add<WebImageView>(ContentMode::Fit);
    img_->downloadImage({}, kPlaceholder);
    descLb_ = add<Label>("朱砂*1", PartnerViews::fitted(PartnerStyles::smallText.in(PartnerStyles::gold)));
    descLb_->setAlignment(Qt::AlignCenter);
    titleLb_ = add<Label>("5线索", PartnerViews::fitted(PartnerStyles::text.in(PartnerStyles::gold)));
    titleLb_->setAlignment(Qt::AlignCenter);
}

void RVSgsLinesItemView::setModel(const RVSgsRewardModel& model) {
    model_ = model;
    descLb_->setText(model.name);
    titleLb_->setText(QString("%1线索").arg(model.price));
    img_->downloadImage(model.img, kPlaceholder);
}

void RVSgsLinesItemView::layoutChildren() {
    place(box_).fillWidth().top(0).height(width());
    place(img_).size(height() / 2, height() / 2).centerX().top(5);
    place(descLb_).fillWidth().below(img_).alignBottom(box_);
    place(titleLb_).fillWidth().below(box_).bottom(0);
}

RVSgsLinesView::RVSgsLinesView() {
    for (auto*& slot : exchangeView_)
        slot = add<RVSgsLinesItemView>();
    for (auto*& slot : timeExchangeView_)
        slot = add<RVSgsLinesItemView>();
    for (RVSgsLinesItemView* slot : exchangeView_)
        slot->onTap([this, slot] { didSelect(slot); });
    for (RVSgsLinesItemView* slot : timeExchangeView_)
        slot->onTap([this, slot] { didSelect(slot); });
    separator_ = add<Hairline>(PartnerStyles::counter);
    caption_ = add<Label>("限时兑换 (19:00 ~ 24:00)", PartnerStyles::text.in(PartnerStyles::gold));
    caption_->setAlignment(Qt::AlignCenter);
    CommonFunc::showLoadingMessage({}, this);
}

void RVSgsLinesView::refreshData() {
    RVSgsHelper::shared().loadGiftList(this,
                                       [this](const RVSgsRewards& regular, const RVSgsRewards& evening) {
                                           CommonFunc::clearAllMessages(this);
                                           fillRow(timeExchangeView_, evening);
                                           fillRow(exchangeView_, regular);
                                       });
}

void RVSgsLinesView::didSelect(const RVSgsLinesItemView* slot) {
    // A slot beyond the end of its list holds no prize.
    if (!slot->model())
        return;
    const RVSgsRewardModel prize = *slot->model();
    alt_.show(QString("您是否要花费%1条线索，探索%2").arg(prize.price).arg(prize.name),
              [this, prize] { exchange(prize); });
}

void RVSgsLinesView::exchange(const RVSgsRewardModel& prize) {
    RVSgsHelper::shared().sgsRecieveGiftWithUid(RVSession::shared().user().uid, prize.key,
                                                {.owner = this,
                                                 .succeed =
                                                     [this](const QString& message) {
                                                         emit lineUseBlk(true);
                                                         alt_.show(message);
                                                     },
                                                 .failed =
                                                     [this](const QString& message) {
                                                         emit lineUseBlk(false);
                                                         alt_.show(message);
                                                     }});
}

void RVSgsLinesView::layoutChildren() {
    const int regular = regularSide();
    placeRow(*this, exchangeView_, {int(regular * 0.8), regular}, 10, 15);
    place(separator_).width(width() * 0.95).height(1).centerX().top(15 + regular);
    place(caption_).fillWidth().below(separator_).height(30);
    const int evening = eveningSide();
    placeRow(*this, timeExchangeView_, {evening * 7 / 9, evening}, 5, height() - 15 - evening);
}

}  // namespace rovane
