#pragma once

#include "Player/Model/RVCdnsConfig.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// The line and quality picker: a panel from the right, a section for each line, the qualities it offers.
class LinePicker : public View {
    Q_OBJECT

public:
    LinePicker();

    void setCdnsConfig(const RVCdnsConfig& config);
    /// The line and the quality that show as chosen.
    void setSelectedPath(int route, int quality);
    void show(bool shown, bool animated);
    bool isShown() const { return shown_; }

signals:
    void chosen(int route, int quality);

protected:
    void layoutChildren() override;

private:
    void rebuild();

    RVCdnsConfig config_;
    int route_ = 0;
    int quality_ = 0;
    bool shown_ = false;
    View* panel_ = add<View>(Colors::black(0.82));
    std::vector<Label*> lineTitles_;
    std::vector<std::vector<Button*>> qualities_;
};

}  // namespace rovane
