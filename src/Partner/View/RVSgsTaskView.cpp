#include "Partner/View/RVSgsTaskView.h"

#include "App/State/RVSession.h"
#include "Common/View/Messages.h"
#include "Partner/Model/RVSgsHelper.h"
#include "Partner/View/PartnerStyles.h"
#include "Partner/View/PartnerViews.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {
namespace {

namespace looks = PartnerStyles::HuntTasks;

qint64 countOf(const std::optional<RVSgsTarget>& target, qint64 RVSgsTarget::*field) {
    return target ? (*target).*field : 0;
}

int stateOf(const std::optional<RVSgsTarget>& target) {
    return target ? target->targetType : RVSgsTarget::Open;
}

std::array<RVSgsTaskModel, RVSgsTaskView::kRows> rowsOf(const RVSgsOptModel& state) {
    return {{
        {stateOf(state.watch), QString("观看直播达到30/60分钟（%1/2）").arg(state.timeLevel), "watch"},
        {stateOf(state.chat),
         QString("发送有效弹幕（%1/5）").arg(countOf(state.chat, &RVSgsTarget::chatCounts)), "chat"},
        {stateOf(state.coin),
         QString("赠送一次洛凡币礼物（%1/1）").arg(countOf(state.coin, &RVSgsTarget::coinCounts)), "coin"},
        {stateOf(state.gold),
         QString("赠送金币礼物（%1/2）").arg(countOf(state.gold, &RVSgsTarget::goldCounts)), "gold"},
    }};
}

}  // namespace

RVSgsTaskCell::RVSgsTaskCell() {
    const TextStyle style = PartnerViews::fitted(PartnerStyles::text.in(PartnerStyles::gold));
    titleLb_ = add<Label>(QString(), style);
    rightBtn_ = add<Button>("领取", style);
    rightBtn_->setContentAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rightBtn_->onClick([this] { emit sgsTaskCellBtnClicked(this); });
    btmLine_ = add<Hairline>(PartnerStyles::counter);
}

void RVSgsTaskCell::setModel(const RVSgsTaskModel& model) {
    model_ = model;
    titleLb_->setText(model.contentStr);
    refreshBtnState(model.tasktType);
}

void RVSgsTaskCell::refreshBtnState(int state) {
    static const std::array<const char*, 3> titles{"领取", "可领取", "已领取"};
    if (state < RVSgsTarget::Open || state > RVSgsTarget::Claimed)
        return;
    const bool claimable = state == RVSgsTarget::Reached;
    rightBtn_->setTitle(titles[size_t(state)], claimable ? Button::Normal : Button::Disabled);
    rightBtn_->setEnabled(claimable);
    rightBtn_->setOpacity(claimable ? 1 : looks::dimmed);
}

void RVSgsTaskCell::setLineHidden(bool hidden) {
    btmLine_->setVisible(!hidden);
}

void RVSgsTaskCell::layoutChildren() {
    place(btmLine_).width(width() * 0.95).height(1).centerX().bottom(0);
    place(rightBtn_).size(60, 30).alignRight(btmLine_).bottom(6);
    place(titleLb_).alignLeft(btmLine_).leftOf(rightBtn_).height(30).bottom(6);
}

RVSgsTaskView::RVSgsTaskView() {
    for (size_t index = 0; index < cells_.size(); ++index) {
        cells_[index] = add<RVSgsTaskCell>();
        connect(cells_[index], &RVSgsTaskCell::sgsTaskCellBtnClicked, this,
                &RVSgsTaskView::sgsTaskCellBtnClicked);
    }
    cells_.back()->setLineHidden(true);
    CommonFunc::showLoadingMessage({}, this);
    connect(&RVSgsHelper::shared(), &RVSgsHelper::taskDataShouldChange, this,
            &RVSgsTaskView::sgsTaskRefreshData);
}

void RVSgsTaskView::sgsTaskRefreshData() {
    const std::optional<RVSgsOptModel>& state = RVSgsHelper::shared().optModel();
    if (!state)
        return;
    CommonFunc::clearAllMessages(this);
    const auto rows = rowsOf(*state);
    for (size_t index = 0; index < cells_.size(); ++index)
        cells_[index]->setModel(rows[index]);
}

void RVSgsTaskView::sgsTaskCellBtnClicked(RVSgsTaskCell* cell) {
    RVSgsHelper::shared().ringRecieveLineWithUid(RVSession::shared().user().uid, cell->model().type,
                                                 {.owner = this,
                                                  .succeed =
                                                      [this, cell](const QString& message) {
                                                          emit linesGetBlk(true);
                                                          alt_.show(message);
                                                          cell->refreshBtnState(RVSgsTarget::Claimed);
                                                      },
                                                  .failed =
                                                      [this](const QString& message) {
                                                          emit linesGetBlk(false);
                                                          alt_.show(message);
                                                      }});
}

void RVSgsTaskView::layoutChildren() {
    for (size_t index = 0; index < cells_.size(); ++index)
        place(cells_[index])
            .fillWidth()
            .top(int(index) * PartnerStyles::rowHeight)
            .height(PartnerStyles::rowHeight);
}

}  // namespace rovane
