#pragma once

#include "Common/View/RVBaseCell.h"
#include "Common/View/Styles.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"
#include "Ui/ListSection.h"
#include "Ui/Switch.h"

namespace rovane {

struct Setting {
    QString title;
    QString detail;
    QPixmap icon;
    /// A row with an action has an arrow, unless it says so.
    Action tapped;
    /// Off for a row whose tap acts in place, beside its value, rather than leading on.
    bool leadsOn = true;
    /// A row with this has a switch.
    std::function<void(bool on)> toggled;
    bool isOn = false;
    /// A red dot before the arrow.
    bool marked = false;
    QColor detailColor = Colors::secondaryText;
};

/// The row of menus and settings pages.
class SettingRow : public RVBaseCell {
public:
    SettingRow();

    /// A group of rows under a gap.
    static ListSection section(std::vector<Setting> settings, int rowHeight = Styles::settingRow.height,
                               int gap = 10);

    void setSetting(const Setting& setting);

protected:
    void layoutChildren() override;

private:
    ImageView* icon_ = add<ImageView>();
    Label* title_ = add<Label>("", Styles::settingTitle);
    Label* detail_ = add<Label>("", Styles::settingDetail, Qt::AlignRight);
    View* mark_ = add<View>(Colors::warning);
    ImageView* arrow_ = add<ImageView>("row_arrow");
    Switch* switch_ = add<Switch>("");
    std::function<void(bool)> toggled_;
};

}  // namespace rovane
