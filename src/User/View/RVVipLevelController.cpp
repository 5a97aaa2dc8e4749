#include "User/View/RVVipLevelController.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/RVTaskHeaderView.h"
#include "App/State/RVSession.h"
#include "Common/Model/Formats.h"
#include "Common/View/RVBaseCell.h"
#include "User/Model/RVUserLevelTool.h"
#include "User/View/UserStyles.h"

namespace rovane {
namespace {

namespace looks = UserStyles::Levels;

class TierCell : public RVBaseCell {
public:
    TierCell() { setSeparatorInset(62); }

    void setTier(const RVSiteTier& tier, bool current) {
        badge_->setPicture(RVUserLevelTool::getSLevelImgWithPos(tier.pos, tier.firstLevel, false));
        name_->setText(tier.name);
        name_->setTextColor(RVUserLevelTool::tierColor(tier.pos));
        span_->setText(QString("Lv.%1 - Lv.%2").arg(tier.firstLevel).arg(tier.lastLevel));
        experience_->setText(current ? QString("当前等级")
                                     : QString("%1 经验").arg(getNumberFormat(tier.experience)));
        experience_->setTextColor(current ? Colors::accent : Colors::secondaryText);
        setAccessibleName(tier.name);
    }

protected:
    void layoutChildren() override {
        RVBaseCell::layoutChildren();
        place(badge_).size(40, 12).left(12).centerY();
        place(name_).left(62).bottom(height() / 2).height(20).width(120);
        place(span_).left(62).top(height() / 2 + 2).height(16).width(160);
        place(experience_).right(14).fillHeight().width(120);
    }

private:
    ImageView* badge_ = add<ImageView>();
    Label* name_ = add<Label>("", UserStyles::rowTitle);
    Label* span_ = add<Label>("", UserStyles::rowDetail);
    Label* experience_ = add<Label>("", UserStyles::experience, Qt::AlignRight);
};

class TitleView : public View {
public:
    TitleView() : View(Colors::pageBackground) {}

protected:
    void layoutChildren() override { place(title_).fillWidth(12).fillHeight(); }

private:
    Label* title_ = add<Label>("等级一览", UserStyles::sectionTitle);
};

}  // namespace

RVVipLevelController::RVVipLevelController()
    : header_(tableView_->setHeaderView(std::make_unique<RVTaskHeaderView>(), RVTaskHeaderView::kHeight)) {
    addBackTypeNavBar("特权等级");
    const RVUserSLevel& slevel = RVSession::shared().user().slevel;
    header_->setSlevel(slevel);
    header_->setLevelText(RVUserLevelTool::tierName(slevel.pos));
    setSections();
    UserTool::getSiteLevelList({
        .owner = &load_,
        .success =
            [this](const Json& reply) {
                tiers_ = RVSiteTier::tiersOf(reply["data"]);
                setSections();
                tableView_->setEmptyType(EmptyType::Blank);
            },
        .error = [this](const Json&) { tableView_->setEmptyType(EmptyType::DataError); },
        .failure = [this] { tableView_->setEmptyType(EmptyType::NetError); },
    });
}

void RVVipLevelController::setSections() {
    tableView_->setSections({{
        .count = countOf(tiers_),
        .rowLength = looks::rowHeight,
        .header = {tiers_.empty() ? 0 : looks::tableTitleHeight,
                   tiers_.empty() ? CellSource{} : cellsOf<TitleView>()},
        .cells = cellsOf<TierCell>([this](TierCell& cell, int row) {
            cell.setTier(tiers_[row], tiers_[row].pos == RVSession::shared().user().slevel.pos);
            cell.setSeparatorVisible(row + 1 < countOf(tiers_));
        }),
    }});
}

}  // namespace rovane
