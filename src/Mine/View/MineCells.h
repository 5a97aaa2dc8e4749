#pragma once

#include "Common/View/Palette.h"
#include "Common/View/RVBaseCell.h"
#include "Mine/View/MineStyles.h"
#include "Subscribe/Model/WatchHistory.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ListView.h"

namespace rovane {

struct MineRow {
    QString title;
    QString icon;
    QString detail;
    bool hasArrow = true;
    bool showsBadge = false;
    QColor titleColor = Colors::text;
};

/// A row of the me tab: an icon, a title, and at the right a text or a badge before the arrow.
class MineCell : public RVBaseCell {
public:
    MineCell();

    void setRow(const MineRow& row);

protected:
    void layoutChildren() override;
    /// The title line's height, from the top.
    virtual double lineHeight() const { return height(); }

private:
    ImageView* icon_ = add<ImageView>();
    Label* title_ = add<Label>("", MineStyles::menuTitle);
    ImageView* arrow_ = add<ImageView>("row_arrow");
    Label* detail_ = add<Label>("", MineStyles::menuDetail, Qt::AlignRight);
    ImageView* badge_ = add<ImageView>("tabbar_new");
};

/// The history row: its title line, and the three rooms that were watched last.
class MineWatchHistoryCell : public MineCell {
    Q_OBJECT

public:
    static constexpr double kHeightWithRooms = 136;

    MineWatchHistoryCell();

    void setData(std::vector<WatchHistory> records);

signals:
    void roomTapped(const WatchHistory& record);

protected:
    void layoutChildren() override;
    double lineHeight() const override;

private:
    ListView* collection_ = add<ListView>(Qt::Horizontal);
    std::vector<WatchHistory> data_;
};

}  // namespace rovane
