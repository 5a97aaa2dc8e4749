#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class Popup;

/// The card that congratulates on a new level. It closes by a tap beside it or by itself.
class RVTaskAwardController : public View {
public:
    explicit RVTaskAwardController(qint64 level);

    static Popup* show(qint64 level);

protected:
    void layoutChildren() override;

private:
    ImageView* picture_ = add<ImageView>("pic_lv_up");
    Label* title_ = add<Label>("恭喜您", ActivityStyles::taskAward, Qt::AlignCenter);
    Label* level_;
};

}  // namespace rovane
