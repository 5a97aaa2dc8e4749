#include "Room/View/Portrait/MPFansRankView.h"

#include "Common/View/Palette.h"
#include "Room/Model/LiveTool.h"
#include "Ui/ListView.h"

namespace rovane {
namespace {

constexpr int kRankCount = 10;
constexpr int kShownPlaces = 3;
constexpr int kRowInset = 10;
constexpr int kRankWidth = 25;
constexpr QSize kBadgeSize{42, 18};
constexpr int kBadgeTextWidth = 35;
constexpr int kBadgeFontSize = 12;
constexpr int kSmallestBadgeFontSize = 9;
constexpr int kScoreWidth = 90;
constexpr int kCloseSide = 36;
constexpr int kCloseTop = 27;
constexpr int kHeaderTop = 60;
constexpr int kHeaderInset = 20;
constexpr int kHeaderHeight = 40;
constexpr int kDividerHeight = 32;
constexpr int kHighestGreyLevel = 6;

}  // namespace

MPFansRankCell::MPFansRankCell()
    : badgeLabel_(
          badgeImageView_->add<Label>(QString(), kBadgeFontSize, Palette::badgeText, Qt::AlignHCenter)) {
    setTouchPolicy(TouchPolicy::Ignores);
    QFont italic = Fonts::regular(16);
    italic.setItalic(true);
    rankLabel_->setTextFont(italic);
    nickName_->setMaxLines(1);
}

void MPFansRankCell::setBadgeName(const QString& badgeName) {
    // A long fans title gets a smaller font rather than losing its ends.
    int fontSize = kBadgeFontSize;
    while (fontSize > kSmallestBadgeFontSize &&
           QFontMetrics(Fonts::regular(fontSize)).horizontalAdvance(badgeName) > kBadgeTextWidth - 2)
        --fontSize;
    badgeLabel_->setTextFont(Fonts::regular(fontSize));
    badgeLabel_->setText(badgeName);
}

void MPFansRankCell::setFansInfo(const RVFansInfo& fansInfo) {
    const int level = fansInfo.level.toInt();
    badgeImageView_->setPicture(QString("ic_dengji%1").arg(level, 2, 10, QChar('0')));
    badgeLabel_->setTextColor(getFansTitleColor(level));
    nickName_->setText(fansInfo.nickname);
    closeLabel_->setText(fansInfo.score + "亲密度");
}

void MPFansRankCell::setRank(int rank) {
    rank_ = rank;
    rankLabel_->setVisible(rank < kShownPlaces);
    rankLabel_->setText(QString("%1").arg(rank + 1, 2, 10, QChar('0')));
    setNeedsLayout();
}

QColor MPFansRankCell::getFansTitleColor(int level) {
    return level > kHighestGreyLevel ? Colors::textOnDark : Palette::badgeText;
}

void MPFansRankCell::layoutChildren() {
    place(rankLabel_).left(kRowInset).top(0).width(kRankWidth).fillHeight();
    const int badgeLeft = rank_ < kShownPlaces ? kRowInset + kRankWidth : kRowInset;
    place(badgeImageView_).left(badgeLeft).size(kBadgeSize.width(), kBadgeSize.height()).centerY();
    place(badgeLabel_).left(0).top(0).size(kBadgeTextWidth, kBadgeSize.height());
    place(closeLabel_).width(kScoreWidth).right(kRowInset).fillHeight();
    place(nickName_).rightOf(badgeImageView_, 5).leftOf(closeLabel_, kRowInset).fillHeight();
    place(line_).fillWidth(kRowInset).bottom(0).height(0.5);
}

MPFansRankView::MPFansRankView()
    : fansWeekBtn_(fansHeader_->add<Button>("粉丝周榜", 14, Qt::white)),
      fansAllBtn_(fansHeader_->add<Button>("粉丝总榜", 14, Qt::white)),
      divider_(fansHeader_->add<View>(Palette::rankLine)),
      rule_(fansHeader_->add<View>(Palette::rankLine)),
      bottomLine_(fansHeader_->add<View>(Colors::accent)),
      tableView_(add<ListView>()) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    backdrop_->onTap([this] { hideView(); });
    closeBtn_->setPicture("ic_live_close_press", Button::Pressed);
    closeBtn_->onClick([this] { hideView(); });
    for (Button* tab : {fansWeekBtn_, fansAllBtn_})
        tab->setTitleColor(Colors::accent, Button::Selected);
    fansWeekBtn_->onClick([this] { fansRankBtnClick(Tab::Week); });
    fansAllBtn_->onClick([this] { fansRankBtnClick(Tab::Total); });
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
        roomId_, kRankCount,
        {
            .owner = &load_,
            .success =
                [this](const Json& reply) {
                    fansWeekData_ = listOf<RVFansInfo>(reply["data"]["week"]);
                    fansAllData_ = listOf<RVFansInfo>(reply["data"]["total"]);
                    fansRankBtnClick(Tab::Week);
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
    fadeTo(0, 100ms, [this] {
        setVisible(false);
        setOpacity(1);
    });
}

void MPFansRankView::fansRankBtnClick(Tab tab) {
    selectedTab_ = tab;
    fansWeekBtn_->setSelected(tab == Tab::Week);
    fansAllBtn_->setSelected(tab == Tab::Total);
    layoutNow();
    reload();
}

void MPFansRankView::reload() {
    tableView_->setSections({{
        .count = countOf(fansData()),
        .rowLength = MPFansRankCell::kHeight,
        .cells = cellsOf<MPFansRankCell>([this](MPFansRankCell& cell, int row) {
            cell.setBadgeName(badgeName_);
            cell.setRank(row);
            cell.setFansInfo(fansData()[row]);
        }),
    }});
}

void MPFansRankView::layoutChildren() {
    place(backdrop_).fill();
    place(closeBtn_).size(kCloseSide, kCloseSide).top(kCloseTop).right(0);
    place(fansHeader_).fillWidth(kHeaderInset).top(kHeaderTop).height(kHeaderHeight);
    const int half = fansHeader_->width() / 2;
    place(fansWeekBtn_).left(0).width(half).fillHeight();
    place(fansAllBtn_).right(0).width(half).fillHeight();
    place(divider_).size(0.5, kDividerHeight).center();
    place(rule_).fillWidth().bottom(0).height(0.5);
    Placement underline = place(bottomLine_);
    underline.width(half).bottom(0).height(0.5);
    if (selectedTab_ == Tab::Week)
        underline.alignLeft(fansWeekBtn_);
    else
        underline.alignRight(fansAllBtn_);
    place(tableView_).alignLeft(fansHeader_).width(fansHeader_->width()).below(fansHeader_).bottom(0);
}

}  // namespace rovane
