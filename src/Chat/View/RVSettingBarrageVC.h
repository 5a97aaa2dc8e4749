#pragma once

#include "Common/View/RVBase2Controller.h"

namespace rovane {

class Button;
class Label;
class Slider;
class Switch;

/// Three picture buttons side by side, one of them chosen.
class RVCustomTabBar : public View {
    Q_OBJECT

public:
    enum class Kind { Size = 0, Position = 1 };

    /// An index outside 0 to 2 chooses none.
    RVCustomTabBar(Kind kind, int initIndex);

signals:
    void selectItemWithIndex(int index);

protected:
    void layoutChildren() override;

private:
    void select(int index);

    std::vector<Button*> buttons_;
};

/// The flying barrage's settings: on or off, opacity, text size and the rows it uses. Every change goes to
/// the shared settings at once.
class RVSettingBarrageVC : public RVBase2Controller {
public:
    RVSettingBarrageVC();

protected:
    void layoutChildren() override;

private:
    View* addRow(const QString& title);
    static Label* titleOf(View* row);

    View* switchRow_;
    View* opacityRow_;
    View* sizeRow_;
    View* positionRow_;
    Switch* switch_;
    Label* preview_;
    Slider* slider_;
    Label* percentage_;
    RVCustomTabBar* sizeBar_;
    RVCustomTabBar* positionBar_;
};

}  // namespace rovane
