#pragma once

#include "Player/View/SlidingPanel.h"
#include "Records/RVCdnsConfig.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/ScrollView.h"

namespace rovane {

/// The line and quality picker: a panel from the right, a section for each line, the qualities it offers.
class LinePicker : public SlidingPanel {
    Q_OBJECT

public:
    LinePicker();

    void setCdnsConfig(const RVCdnsConfig& config);
    /// The line and the quality that show as chosen.
    void setSelectedPath(int route, int quality);

signals:
    void chosen(int route, int quality);

protected:
    void layoutChildren() override;

private:
    void rebuild();

    RVCdnsConfig config_;
    int route_ = 0;
    int quality_ = 0;
    /// Scrolls when the lines are more than a small player's height.
    ScrollView* lines_ = panel()->add<ScrollView>();
    std::vector<Label*> lineTitles_;
    std::vector<std::vector<Button*>> qualities_;
};

}  // namespace rovane
