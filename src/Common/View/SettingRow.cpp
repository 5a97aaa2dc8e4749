#include "Common/View/SettingRow.h"

namespace rovane {
SettingRow::SettingRow() : RVBaseCell(Styles::settingRow) {
    mark_->setCornerRadius(4);
    connect(switch_, &Switch::toggled, this, [this](bool on) { callIfSet(toggled_, on); });
}

ListSection SettingRow::section(std::vector<Setting> settings, int rowHeight, int gap) {
    const auto rows = std::make_shared<std::vector<Setting>>(std::move(settings));
    return {
        .count = countOf(*rows),
        .rowLength = static_cast<double>(rowHeight),
        .header = {static_cast<double>(gap)},
        .cells = cellsOf<SettingRow>([rows](SettingRow& cell, int row) {
            Setting setting = (*rows)[row];
            // The row remembers its switch, in case its cell is recycled and filled again.
            if (setting.toggled) {
                setting.toggled = [rows, row](bool on) {
                    (*rows)[row].isOn = on;
                    (*rows)[row].toggled(on);
                };
            }
            cell.setSetting(setting);
            cell.setSeparatorVisible(row + 1 < countOf(*rows));
        }),
    };
}

void SettingRow::setSetting(const Setting& setting) {
    icon_->setPixmap(setting.icon);
    title_->setText(setting.title);
    detail_->setText(setting.detail);
    detail_->setTextColor(setting.detailColor);
    mark_->setVisible(setting.marked);
    arrow_->setVisible(setting.tapped != nullptr && setting.leadsOn);
    switch_->setVisible(setting.toggled != nullptr);
    switch_->setAccessibleName(setting.title);
    if (switch_->isOn() != setting.isOn)
        switch_->setOn(setting.isOn);
    toggled_ = setting.toggled;
    onTap(setting.tapped);
    setNeedsLayout();
}

void SettingRow::layoutChildren() {
    RVBaseCell::layoutChildren();
    const int iconSize = icon_->pixmap().isNull() ? 0 : 22;
    place(icon_).size(iconSize, iconSize).left(Styles::settingRow.inset).centerY();
    place(title_).rightOf(icon_, iconSize ? 10 : 0).fillHeight();
    place(arrow_).right(Styles::settingRow.inset - 5).centerY();
    place(switch_).right(Styles::settingRow.inset).centerY();

    int right = arrow_->isHidden() ? Styles::settingRow.inset : width() - arrow_->x();
    if (!switch_->isHidden())
        right = width() - switch_->x() + 8;
    place(mark_).size(7, 7).right(right + 1).centerY();
    place(detail_).rightOf(title_, 12).right(right + (mark_->isHidden() ? 0 : 14)).fillHeight();
}

}  // namespace rovane
