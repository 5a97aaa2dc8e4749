#include "Mine/View/MineCells.h"

#include "Common/View/ThemePictures.h"
#include "Common/View/WebImageView.h"
#include "Mine/View/MineStyles.h"

namespace rovane {
namespace {

namespace looks = MineStyles::MenuCells;

constexpr int kMostRooms = 3;

class MineHistoryRoomCell : public View {
public:
    MineHistoryRoomCell() : View(Colors::surface) {
        cover_->setClipsToCorners(true);
        cover_->setCornerRadius(3);
    }

    void setData(const WatchHistory& record) {
        cover_->downloadImage(record.spic, "default_room");
        name_->setText(record.nickname);
        setAccessibleName(record.nickname);
    }

protected:
    void layoutChildren() override {
        place(name_).fillWidth().bottom().height(16);
        place(cover_).fillWidth().top().above(name_, 7);
    }

private:
    WebImageView* cover_ = add<WebImageView>();
    Label* name_ = add<Label>("", MineStyles::caption);
};

}  // namespace

MineCell::MineCell() {
    setSeparatorInset(54);
    badge_->setAccessibleName("新活动");
    badge_->hide();
}

void MineCell::setRow(const MineRow& row) {
    icon_->setPixmap(resourceWithTag(row.icon));
    title_->setText(row.title);
    title_->setTextColor(row.titleColor);
    detail_->setText(row.detail);
    arrow_->setVisible(row.hasArrow);
    badge_->setVisible(row.showsBadge);
    setAccessibleName(row.title);
    setNeedsLayout();
}

void MineCell::layoutChildren() {
    RVBaseCell::layoutChildren();
    const double middle = lineHeight() / 2;
    place(icon_).size(24, 24).left(14).centerY(middle - height() / 2.0);
    place(title_).left(54).centerYOn(icon_).height(20);
    place(arrow_).right(8).centerYOn(icon_);
    place(detail_).right(29).centerYOn(icon_).height(20).rightOf(title_, 12);
    place(badge_).size(28, 14).rightOf(title_, 5).centerYOn(title_);
}

MineWatchHistoryCell::MineWatchHistoryCell() {
    setPressedBackground(Colors::surface);
}

void MineWatchHistoryCell::setData(std::vector<WatchHistory> records) {
    data_ = std::move(records);
    collection_->setVisible(!data_.empty());
    collection_->setSections({{
        .count = std::min(countOf(data_), kMostRooms),
        .rowLength = looks::roomWidth,
        .rowSpacing = looks::roomGap,
        .insets = {0, 2, 0, 10},
        .cells = cellsOf<MineHistoryRoomCell>(
            [this](MineHistoryRoomCell& cell, int row) { cell.setData(data_[row]); }),
        .selected = [this](int row) { emit roomTapped(data_[row]); },
    }});
    setNeedsLayout();
}

double MineWatchHistoryCell::lineHeight() const {
    return looks::titleLine;
}

void MineWatchHistoryCell::layoutChildren() {
    MineCell::layoutChildren();
    const double shown = countOf(data_);
    const double width = std::min(Metrics::screenShortSide - looks::stripLeft,
                                  shown * (looks::roomWidth + looks::roomGap) - looks::roomGap);
    place(collection_).left(looks::stripLeft).width(width).bottom().height(92);
}

}  // namespace rovane
