#include "Room/View/RVFansSignController.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Room/Model/RoomFanSign.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Popup.h"
#include "Ui/ProgressOverlay.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::FansSign;

constexpr Duration kSignedShown = 2s;

}  // namespace

void RVFansSignController::showSigned(View& room, qint64 coins) {
    ProgressOverlay* overlay = ProgressOverlay::show(&room, "签到成功", ProgressOverlay::Mark::None);
    overlay->setDetail(RoomFanSign::signedInDetail(coins));
    overlay->hideAfter(kSignedShown);
}

void RVFansSignController::signIn(View& room, RoomSession& session, Action becomeFans) {
    RVStatTool::trackEvent("gamelive_signature");
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "你还没有登录");
    if (!session.standing().isFan())
        return show(std::move(becomeFans));
    signFan(room, session, [] { CommonFunc::showAlert("您已在该房间签到过了~"); });
}

void RVFansSignController::signFan(View& room, RoomSession& session, Action signedEarlier) {
    session.signAsFan(
        [room = QPointer(&room)](qint64 coins) {
            if (room)
                showSigned(*room, coins);
        },
        std::move(signedEarlier));
}

void RVFansSignController::show(Action becomeFans) {
    auto card = std::make_unique<RVFansSignController>();
    RVFansSignController* rules = card.get();
    Popup* popup = Popup::show(std::move(card), {.size = looks::cardSize});
    connect(rules, &RVFansSignController::backgroundTap, popup, &Popup::dismiss);
    connect(rules, &RVFansSignController::fansBtnClicked, popup, [popup, becomeFans] {
        popup->dismiss();
        callIfSet(becomeFans);
    });
}

RVFansSignController::RVFansSignController() : View(Colors::surface) {
    setCornerRadius(7);
    setClipsToCorners(true);
    rules_->setMaxLines(0);
    becomeFans_->setTitleColor(Colors::accentPressed, Button::Pressed);
    connect(closeBtn_, &Button::clicked, this, &RVFansSignController::backgroundTap);
    connect(becomeFans_, &Button::clicked, this, &RVFansSignController::fansBtnClicked);
}

void RVFansSignController::layoutChildren() {
    place(closeBtn_).size(looks::closeSide, looks::closeSide).top(9).right(9);
    place(title_).fillWidth().top(15).height(22);
    place(picture_).size(200, 128).centerX().top(50);
    place(rules_).width(220).centerX().below(picture_, 10).height(48);
    place(becomeFans_).fillWidth().bottom(0).height(looks::becomeFanHeight);
    place(line_).fillWidth().above(becomeFans_).height(1);
}

}  // namespace rovane
