#include "Room/View/RVFansSignController.h"

#include "Room/Model/RoomFanSign.h"
#include "Ui/Popup.h"
#include "Ui/ProgressOverlay.h"

namespace rovane {
namespace {

constexpr int kButtonHeight = 45;
constexpr int kCloseSide = 24;
constexpr Duration kSignedShown = 2s;

}  // namespace

void RVFansSignController::showSigned(View& room, qint64 coins) {
    ProgressOverlay* overlay = ProgressOverlay::show(&room, "签到成功", ProgressOverlay::Mark::None);
    overlay->setDetail(RoomFanSign::signedInDetail(coins));
    overlay->hideAfter(kSignedShown);
}

void RVFansSignController::show(Action becomeFans) {
    auto card = std::make_unique<RVFansSignController>();
    RVFansSignController* rules = card.get();
    Popup* popup = Popup::show(std::move(card), {.size = kSize});
    connect(rules, &RVFansSignController::backgroundTap, popup, &Popup::dismiss);
    connect(rules, &RVFansSignController::fansBtnClicked, popup, [popup, becomeFans] {
        popup->dismiss();
        callIfSet(becomeFans);
    });
}

RVFansSignController::RVFansSignController() : View(Qt::white) {
    setCornerRadius(7);
    setClipsToCorners(true);
    rules_->setMaxLines(0);
    becomeFans_->setTitleColor(Colors::accentPressed, Button::Pressed);
    connect(closeBtn_, &Button::clicked, this, &RVFansSignController::backgroundTap);
    connect(becomeFans_, &Button::clicked, this, &RVFansSignController::fansBtnClicked);
}

void RVFansSignController::layoutChildren() {
    place(closeBtn_).size(kCloseSide, kCloseSide).top(9).right(9);
    place(title_).fillWidth().top(15).height(22);
    place(picture_).size(200, 128).centerX().top(50);
    place(rules_).width(220).centerX().below(picture_, 10).height(48);
    place(becomeFans_).fillWidth().bottom(0).height(kButtonHeight);
    place(line_).fillWidth().above(becomeFans_).height(1);
}

}  // namespace rovane
