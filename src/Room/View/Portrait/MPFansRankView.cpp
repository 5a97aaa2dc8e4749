#include "Room/View/Portrait/MPFansRankView.h"

#include "Room/Model/LiveTool.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Backdrop.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"
#include "Ui/Pictures.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::FansRank;

constexpr int kHighestPaleLevel = 6;
constexpr Duration kHideDuration = 100ms;

Button* tabButton(View& bar, const QString& title) {
    auto* button = bar.add<Button>(title, RoomStyles::barButton);
    button->setTitleColor(Colors::accent, Button::Selected);
    return button;
}

}  // namespace

MPFansRankCell::MPFansRankCell()
    : rankLabel_(add<Label>(QString(), RoomStyles::fansRank)),
      badgeImageView_(add<ImageView>()),
      badgeLabel_(badgeImageView_->add<Label>(QString(), RoomStyles::fansBadge, Qt::AlignCenter)),
      nickName_(add<Label>(QString(), RoomStyles::barButton)),
      closeLabel_(add<Label>(QString(), RoomStyles::onDark, Qt::AlignRight)),
      line_(add<Hairline>(Colors::withAlpha(RoomStyles::ruleColor, 128))) {
    setTouchPolicy(TouchPolicy::Ignores);
    QFont italic = Fonts::of(RoomStyles::fansRank);
    italic.setItalic(true);
    rankLabel_->setTextFont(italic);
}

QColor MPFansRankCell::getFansTitleColor(int level) {
    return level > kHighestPaleLevel ? Colors::textOnDark : RoomStyles::badgeText;
}

void MPFansRankCell::setBadgeName(const QString& badgeName) {
    badgeLabel_->setText(badgeName);
}

void MPFansRankCell::setFansInfo(const RVFansInfo& fansInfo) {
    level_ = fansInfo.level;
    const QString badge = QString("ic_dengji%1").arg(level_, 2, 10, QChar('0'));
    badgeImageView_->setPicture(Pictures::contains(badge) ? badge : QString());
    badgeLabel_->setTextColor(getFansTitleColor(level_));
    nickName_->setText(fansInfo.nickname);
    closeLabel_->setText(QString::number(fansInfo.score) + "亲密度");
}

void MPFansRankCell::setRank(int rank) {
    rank_ = rank;
    rankLabel_->setVisible(rank < LiveTool::fansPodiumPlaces);
    rankLabel_->setText(QString("%1").arg(rank + 1, 2, 10, QChar('0')));
    setNeedsLayout();
}

void MPFansRankCell::layoutChildren() {
    const int badgeLeft = rank_ < LiveTool::fansPodiumPlaces ? 35 : 10;
    place(rankLabel_).left(10).width(25).fillHeight();
    place(badgeImageView_)
        .size(looks::badgeSize.width(), looks::badgeSize.height())
        .left(badgeLeft)
        .centerY();
    place(badgeLabel_).left().width(looks::badgeTitleWidth).fillHeight();
    place(closeLabel_).width(looks::scoreWidth).right(10).fillHeight();
    const int nameLeft = badgeLeft + looks::badgeSize.width() + 5;
    // The name ends 10 points before the intimacy.
    place(nickName_).left(nameLeft).leftOf(closeLabel_, 10).fillHeight();
    place(line_).left(10).right(10).bottom();
}

MPFansRankView::MPFansRankView()
    : backdrop_(Backdrop::addTo(this, RoomStyles::backdropTint)),
      closeBtn_(add<Button>(Icon{"ic_live_close", "关闭粉丝榜"})),
      fansHeader_(add<View>()),
      fansWeekBtn_(tabButton(*fansHeader_, "粉丝周榜")),
      fansAllBtn_(tabButton(*fansHeader_, "粉丝总榜")),
      divider_(fansHeader_->add<Hairline>(RoomStyles::ruleColor)),
      rule_(fansHeader_->add<Hairline>(RoomStyles::ruleColor)),
      bottomLine_(fansHeader_->add<Hairline>(Colors::accent)),
      tableView_(add<ListView>()) {
    setVisible(false);
    closeBtn_->setPicture("ic_live_close_press", Button::Pressed);
    closeBtn_->onClick([this] { hideView(); });
    // The tab bar and the list lie above the ground and take their own taps.
    backdrop_->setTouchPolicy(TouchPolicy::Takes);
    backdrop_->onTap([this] { hideView(); });
    fansWeekBtn_->onClick([this] { fansRankBtnClick(Week); });
    fansAllBtn_->onClick([this] { fansRankBtnClick(Total); });
    fansWeekBtn_->setSelected(true);
}

void MPFansRankView::loadFansDataWithRoomId(const QString& roomId, const QString& badgeName) {
    roomId_ = roomId;
    badgeName_ = badgeName;
    loadData();
}

void MPFansRankView::loadData() {
    load_.reset();
    LiveTool::loadRoomFansRankWithRoomId(
        roomId_, LiveTool::fansRankCount,
        {
            .owner = &load_,
            .success =
                [this](const Json& reply) {
                    fansWeekData_ = listOf<RVFansInfo>(reply["data"]["week"]);
                    fansAllData_ = listOf<RVFansInfo>(reply["data"]["total"]);
                    fansRankBtnClick(Week);
                },
        });
}

void MPFansRankView::cleanData() {
    fansWeekData_.clear();
    fansAllData_.clear();
}

void MPFansRankView::showView() {
    stopAnimations();
    setOpacity(1);
    setVisible(true);
    raise();
}

void MPFansRankView::hideView() {
    fadeTo(0, kHideDuration, [this] {
        setVisible(false);
        setOpacity(1);
    });
}

void MPFansRankView::fansRankBtnClick(Tab tab) {
    selected_ = tab;
    fansWeekBtn_->setSelected(tab == Week);
    fansAllBtn_->setSelected(tab == Total);
    layoutNow();
    reload();
}

void MPFansRankView::reload() {
    tableView_->setSections({{
        .count = countOf(fansData()),
        .rowLength = looks::rowHeight,
        .cells = cellsOf<MPFansRankCell>([this](MPFansRankCell& cell, int row) {
            cell.setBadgeName(badgeName_);
            cell.setRank(row);
            cell.setFansInfo(fansData()[row]);
        }),
    }});
}

void MPFansRankView::layoutChildren() {
    place(closeBtn_).size(RoomStyles::closeSide, RoomStyles::closeSide).right().top(RoomStyles::closeTop);
    place(fansHeader_)
        .left(looks::tabBarInset)
        .right(looks::tabBarInset)
        .top(looks::tabBarTop)
        .height(looks::tabBarHeight);
    const int half = fansHeader_->width() / 2;
    place(fansWeekBtn_).left().width(half).fillHeight();
    place(fansAllBtn_).right().width(half).fillHeight();
    place(divider_).size(1, 32).centerX().centerY();
    place(rule_).fillWidth().bottom().height(1);
    // The underline lies under the selected tab: on the week's left edge, or on the total's right edge.
    place(bottomLine_)
        .left(selected_ == Week ? 0 : fansHeader_->width() - half)
        .width(half)
        .height(1)
        .bottom();
    place(tableView_).alignLeft(fansHeader_).alignRight(fansHeader_).below(fansHeader_).bottom();
}

}  // namespace rovane
