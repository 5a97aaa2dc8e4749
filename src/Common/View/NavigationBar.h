#pragma once

#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// The bar at the top of a page: it reaches under the status bar, and holds a title between buttons.
class NavigationBar : public View {
public:
    explicit NavigationBar(const BarStyle& style = Styles::navigationBar);

    /// With the status bar.
    int barHeight() const { return barHeight_; }
    Label* titleLabel() const { return titleLabel_; }
    Hairline* line() const { return line_; }

    Button* addLeftButton(const Icon& icon, Action action);
    /// The first that is added is the rightmost.
    Button* addRightButton(const Icon& icon, Action action);
    Button* addRightButton(const QString& title, Action action);

protected:
    void layoutChildren() override;

private:
    Button* addButton(std::vector<Button*>& side, std::unique_ptr<Button> button, Action action);

    int barHeight_;
    Label* titleLabel_;
    Hairline* line_ = add<Hairline>();
    std::vector<Button*> leftButtons_;
    std::vector<Button*> rightButtons_;
};

}  // namespace rovane
