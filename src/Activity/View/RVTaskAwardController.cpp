#include "Activity/View/RVTaskAwardController.h"

#include "Activity/View/ActivityStyles.h"
#include "Platform/Clock.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::TaskAward;

constexpr Duration kShown = 2s;

}  // namespace

RVTaskAwardController::RVTaskAwardController(qint64 level)
    : View(Colors::surface),
      level_(add<Label>(QString("成功升级到 Lv.%1").arg(level), ActivityStyles::taskLevel, Qt::AlignCenter)) {
    setCornerRadius(7);
    title_->setBold();
    level_->setBold();
}

Popup* RVTaskAwardController::show(qint64 level) {
    Popup* popup = Popup::show(std::make_unique<RVTaskAwardController>(level), {.size = looks::size});
    // Whichever comes first, the tap or the time, closes it; the other finds it gone.
    Clock::after(kShown, popup, [popup] { popup->dismiss(); });
    return popup;
}

void RVTaskAwardController::layoutChildren() {
    place(picture_).size(150, 125).centerX().bottom(height() / 2.0 - 10);
    place(title_).fillWidth().below(picture_, 20).height(30);
    place(level_).fillWidth().below(title_, 10).height(20);
}

}  // namespace rovane
