#pragma once

#include "Records/Json.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class Popup;

/// The card that tells a viewer what their lucky gifts won.
class RVAwardPopView : public View {
public:
    explicit RVAwardPopView(StyledText text);

    /// At most three kinds of win, each as a multiple of 200 gold, then the total.
    static StyledText getAwardByDict(const Json& command);
    /// Over the dimmed screen, until its button or a tap beside it.
    static Popup* show(const Json& command);

protected:
    void layoutChildren() override;

private:
    ImageView* background_ = add<ImageView>("tip_luckygift", ContentMode::Stretch);
    Label* textLabel_ = add<Label>();
    Button* submit_;
};

}  // namespace rovane
