#include "Activity/View/RVGuessView.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RVGuessTableViewCell.h"
#include "App/State/RVSession.h"
#include "Common/View/Messages.h"
#include "Platform/Clock.h"
#include "Room/Model/LiveTool.h"
#include "Ui/ListView.h"
#include "Ui/Page.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::Quizzes;

constexpr Duration kTick = 1s;
constexpr Duration kSlide = 300ms;
/// Two taps on the confirm closer than this are one gesture, a finger that bounced, not two bets.
constexpr Duration kSecondTapOfOneGesture = 500ms;

}  // namespace

RVGuessView::RVGuessView()
    : tableView_(container_->add<ListView>()), guessBottomView_(container_->add<RVGuessBottomView>()) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    maskView_->setTouchPolicy(TouchPolicy::Takes);
    maskView_->onTap([this] { show(false, true); });
    container_->setTouchPolicy(TouchPolicy::Takes);
    connect(guessBottomView_, &RVGuessBottomView::payCoinCount, this, &RVGuessView::payCoinCount);
    container_->setTranslation({bodyOffset_, 0});
    hide();
    relodData();
    timer_.startRepeating(kTick, [this] { tick(); });
    tick();
}

void RVGuessView::setDataArr(GuessList records) {
    dataArr_ = std::move(records);
    if (tempModel_) {
        const auto same = std::ranges::find(dataArr_, tempModel_->ID, &RVGuessItemModel::ID);
        // A pick whose quiz has gone or closed would stake on what the viewer no longer sees.
        if (same == dataArr_.end() || !same->isOpen())
            tempModel_.reset();
        for (RVGuessItemModel& record : dataArr_) {
            if (tempModel_ && record.ID == tempModel_->ID)
                record.type = tempModel_->type;
        }
    }
    relodData();
}

void RVGuessView::relodData() {
    tableView_->setSections({{
        .count = int(dataArr_.size()),
        .rowLength = looks::cardHeight,
        .rowSpacing = looks::cardGap,
        .footer = {.length = looks::tableFooter},
        .cells = cellsOf<RVGuessTableViewCell>(
            [this](RVGuessTableViewCell& cell) {
                connect(&cell, &RVGuessTableViewCell::clikeCellItem, this, &RVGuessView::clikeCellItem);
            },
            [this](RVGuessTableViewCell& cell, int row) { cell.configCell(&dataArr_[size_t(row)]); }),
    }});
}

void RVGuessView::clikeCellItem(const RVGuessItemModel& model) {
    tempModel_ = model;
    for (RVGuessItemModel& record : dataArr_)
        record.type = record.ID == model.ID ? model.type : GuessAnswer::None;
    tableView_->refillCells();
}

void RVGuessView::payCoinCount(qint64 amount) {
    Page* page = nearest<Page>(this);
    if (!tempModel_)
        return CommonFunc::showTip("请先选择一个竞猜", page);
    if (betting_ || (lastBet_ && Clock::uptime() - *lastBet_ < kSecondTapOfOneGesture))
        return;
    betting_ = true;
    lastBet_ = Clock::uptime();
    LiveTool::userGuessBetGuessId(tempModel_->ID, int(tempModel_->type), amount,
                                  {
                                      .owner = this,
                                      .success =
                                          [this, page](const Json& reply) {
                                              betting_ = false;
                                              CommonFunc::showTip(reply["message"].safeString(), page);
                                              updateCoin();
                                          },
                                      .error =
                                          [this, page](const Json& reply) {
                                              betting_ = false;
                                              CommonFunc::showTip(reply["message"].safeString(), page);
                                          },
                                      .failure = [this] { betting_ = false; },
                                  });
}

void RVGuessView::updateCoin() {
    if (!RVSession::shared().isLogin())
        return;
    UserTool::userRichUpdate(
        {.owner = this, .success = [this](const Json&) { guessBottomView_->updateCoin(); }});
}

void RVGuessView::tick() {
    for (int row = 0; row < int(dataArr_.size()); ++row) {
        if (auto* card = dynamic_cast<RVGuessTableViewCell*>(tableView_->cellAt({0, row})))
            card->updateEndTime();
    }
}

void RVGuessView::show(bool shown, bool animated) {
    shown_ = shown;
    if (shown) {
        setVisible(true);
        raise();
    }
    bodyOffset_ = shown ? 0 : kBodyWidth;
    if (animated) {
        container_->slideTo({bodyOffset_, 0}, kSlide, [this] { setVisible(shown_); });
    } else {
        container_->setTranslation({bodyOffset_, 0});
        setVisible(shown);
    }
    timer_.startRepeating(kTick, [this] { tick(); });
    tick();
    guessBottomView_->updateCoin();
}

void RVGuessView::destory() {
    timer_.stop();
}

void RVGuessView::layoutChildren() {
    place(maskView_).fill();
    place(container_).width(kBodyWidth).right().fillHeight();
    place(titleLabel_).fillWidth().top().height(looks::quizHeadingHeight);
    place(tableView_).fillWidth().below(titleLabel_).bottom();
    place(guessBottomView_).left().bottom().size(kBodyWidth, looks::barHeight);
}

}  // namespace rovane
