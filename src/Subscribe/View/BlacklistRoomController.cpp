#include "Subscribe/View/BlacklistRoomController.h"

#include "Common/View/RVBaseCell.h"
#include "Common/View/WebImageView.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Subscribe/View/SubscribeStyles.h"
#include "Ui/Switch.h"

namespace rovane {
namespace {

namespace looks = SubscribeStyles::BlockedRooms;

class BlackRoomCell : public RVBaseCell {
    Q_OBJECT

public:
    BlackRoomCell() {
        setPressedBackground(Colors::surface);
        avatar_->setCornerRadius(4);
        avatar_->setClipsToCorners(true);
        connect(blockSwitch_, &Switch::toggled, this, [this](bool on) { emit blackOnOff(row_, on); });
    }

    void setData(const BlackRoomModel& model, int row) {
        row_ = row;
        avatar_->downloadImage(model.spic, "default_room");
        name_->setText(model.title);
        blockSwitch_->setAccessibleName(model.title);
        if (blockSwitch_->isOn() != model.blocked)
            blockSwitch_->setOn(model.blocked);
    }

signals:
    /// With the row shown.
    void blackOnOff(int row, bool on);

protected:
    void layoutChildren() override {
        place(avatar_).size(36, 36).left(12).centerY();
        setSeparatorInset(avatar_->frame().right() + 12);
        RVBaseCell::layoutChildren();
        place(blockSwitch_).right(12).centerY();
        place(name_).rightOf(avatar_, 12).leftOf(blockSwitch_, 10).fillHeight();
    }

private:
    int row_ = 0;
    WebImageView* avatar_ = add<WebImageView>();
    Label* name_ = add<Label>("", SubscribeStyles::rowTitle);
    Switch* blockSwitch_ = add<Switch>("");
};

}  // namespace

BlacklistRoomController::BlacklistRoomController() {
    addBackTypeNavBar("黑名单");
    for (const RVRoomConfig& room : BlackRoomTool::rooms())
        data_.push_back({room});
    tableView_->setEmptyType(EmptyType::NoData);
    tableView_->setSections({{
        .count = countOf(data_),
        .rowLength = looks::rowHeight,
        .header = {looks::headerGap},
        .cells = cellsOf<BlackRoomCell>(
            [this](BlackRoomCell& cell) {
                connect(&cell, &BlackRoomCell::blackOnOff, this, &BlacklistRoomController::setBlocked);
            },
            [this](BlackRoomCell& cell, int row) {
                cell.setData(data_[row], row);
                cell.setSeparatorVisible(row + 1 < countOf(data_));
            }),
    }});
}

void BlacklistRoomController::setBlocked(int row, bool blocked) {
    BlackRoomModel& model = data_[row];
    model.blocked = blocked;
    if (blocked)
        BlackRoomTool::addRoomConfig(model);
    else
        BlackRoomTool::deleteRoomID(model.ID);
}

}  // namespace rovane

#include "BlacklistRoomController.moc"
