#pragma once

#include "Ui/View.h"

namespace rovane {

/// A white row that darkens under a finger, with a separator along its bottom.
class RVBaseCell : public View {
public:
    explicit RVBaseCell(const RowStyle& style = Styles::row)
        : View(style.background), separatorInset_(style.inset) {
        setPressedBackground(style.pressedBackground);
    }

    void setSeparatorInset(int left) { separatorInset_ = left; }
    void setSeparatorVisible(bool visible) { separator_->setVisible(visible); }

protected:
    /// Subclasses call this too.
    void layoutChildren() override { place(separator_).left(separatorInset_).right().bottom(); }

private:
    Hairline* separator_ = add<Hairline>();
    int separatorInset_;
};

}  // namespace rovane
