#pragma once

#include "Account/View/AccountStyles.h"
#include "Common/View/Palette.h"
#include "Ui/Label.h"

namespace rovane {

/// The one-line tip at the top of the account pages.
class RVAccTipView : public View {
public:
    explicit RVAccTipView(const QString& text = {});

    Label* tipLb() const { return tipLb_; }

protected:
    void layoutChildren() override { place(tipLb_).left(20).right().fillHeight(); }

private:
    Label* tipLb_ = add<Label>("", AccountStyles::tip);
};

}  // namespace rovane
