#include "Gift/View/RVUseFireworkView.h"

#include "App/State/RVSession.h"
#include "Common/View/Messages.h"
#include "Common/View/Styles.h"
#include "Gift/View/GiftStyles.h"
#include "Ui/Alert.h"
#include "Ui/Style.h"

namespace rovane {
namespace {

namespace looks = GiftStyles::UseFirework;

constexpr Duration kSlide = 200ms;

constexpr int kFireworkColumns = 4;

const RVUser& viewer() {
    return RVSession::shared().user();
}

}  // namespace

RVUseFireworkView::RVUseFireworkView() {
    mask_->onTap([this] { closeView(); });
    titleView_ = sheet_->add<View>(Colors::surface);
    titleLabel_ = titleView_->add<Label>("燃放烟花", GiftStyles::fireworkTitle);
    const MPFireworkButton::Look look{
        .name = GiftStyles::captionText, .selectedPrice = GiftStyles::price, .pricedInWords = true};
    for (int index = 0; index < countOf(giftList_); ++index) {
        const RVUseFireworkModel& firework = giftList_[size_t(index)];
        // Without a site level no firework can be chosen.
        const bool allowed = viewer().slevel.pos >= index + 2;
        auto* cell = sheet_->add<MPFireworkButton>(look);
        cell->setFirework(firework);
        cell->setAllowed(allowed);
        cell->onTap([this, index] { select(index); });
        cells_.push_back(cell);
        enabled_.push_back(allowed);
    }
    bottomBar_ = sheet_->add<View>(Colors::surface);
    goldLabel_ = bottomBar_->add<Label>();
    rechargeBtn_ = bottomBar_->add<Button>(Icon{"recharge_ic_arrow", "充值"});
    rechargeBtn_->onClick([this] { emit goToRecharge(); });
    useFireworkBtn_ = bottomBar_->add<Button>("确定", GiftStyles::useFirework);
    useFireworkBtn_->setStyle(GiftStyles::useButton);
    useFireworkBtn_->onClick([this] { useFirework(); });
    setGoldNum(0);
}

void RVUseFireworkView::showView() {
    show();
    if (RVSession::shared().isLogin())
        setGoldNum(viewer().rich.gold.count);
    sheet_->setTranslation({0, kSheetHeight});
    sheet_->slideTo({0, 0}, kSlide);
}

void RVUseFireworkView::closeView() {
    sheet_->slideTo({0, kSheetHeight}, kSlide, [this] { hide(); });
}

void RVUseFireworkView::setGoldNum(qint64 gold) {
    goldLabel_->setStyledText(
        {{"金币: ", GiftStyles::goldCaption.colour, Fonts::of(GiftStyles::goldCaption), {}},
         {QString::number(gold), GiftStyles::goldFigure.colour, Fonts::of(GiftStyles::goldFigure), {}}});
    setNeedsLayout();
}

void RVUseFireworkView::select(int index) {
    if (!enabled_[size_t(index)])
        return;
    selected_ = index;
    for (int cell = 0; cell < countOf(cells_); ++cell)
        cells_[size_t(cell)]->setSelected(cell == index);
}

void RVUseFireworkView::useFirework() {
    if (!RVSession::shared().isLogin())
        return;
    if (selected_ < 0)
        return CommonFunc::showMessage("请选择您要燃放的烟花", this);
    const RVUseFireworkModel& firework = giftList_[size_t(selected_)];
    if (viewer().rich.gold.count < firework.gold)
        return CommonFunc::showMessage("金币不足", this);
    const qint64 level = firework.levelFor(viewer().slevel.pos);
    Alert::show("确认信息", QString("您确认要花费%1, 在当前房间燃放%2").arg(firework.detail, firework.name),
                {{"取消", {}}, {"确定", [this, level, guard = QPointer<RVUseFireworkView>(this)] {
                                    if (!guard)
                                        return;
                                    closeView();
                                    emit sendUseFirework(level);
                                }}});
}

void RVUseFireworkView::layoutChildren() {
    place(mask_).fill();
    sheet_->setFrame({0, height() - kSheetHeight, width(), kSheetHeight});
    titleView_->setFrame({0, 0, width(), Metrics::barHeight});
    titleLabel_->setFrame({15, 0, 100, Metrics::barHeight});
    const int cellWidth = (width() - 20) / kFireworkColumns;
    for (int index = 0; index < countOf(cells_); ++index)
        cells_[size_t(index)]->setFrame(
            {10 + index % kFireworkColumns * cellWidth,
             Metrics::barHeight + 8 + index / kFireworkColumns * looks::cellHeight, cellWidth,
             looks::cellHeight});
    bottomBar_->setFrame({0, kSheetHeight - looks::useBarHeight, width(), looks::useBarHeight});
    useFireworkBtn_->setFrame({width() - 94, 0, 94, looks::useBarHeight});
    const int goldWidth = goldLabel_->sizeHint().width();
    goldLabel_->setFrame({15, 0, goldWidth, looks::useBarHeight});
    rechargeBtn_->setFrame({15 + goldWidth + 10, (looks::useBarHeight - 20) / 2, 20, 20});
}

}  // namespace rovane
