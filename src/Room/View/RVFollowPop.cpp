#include "Room/View/RVFollowPop.h"

#include "Room/View/RoomStyles.h"
#include "Ui/Popup.h"

namespace rovane {
namespace looks = RoomStyles::FollowPop;

void RVFollowPop::show(std::function<void(bool reminded)> dismissed) {
    auto card = std::make_unique<RVFollowPop>();
    RVFollowPop* pop = card.get();
    Popup* popup = Popup::show(std::move(card), {.size = looks::cardSize});
    // Told once, however the card goes.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(dismissed));
    const auto close = [popup, answer](bool reminded) {
        popup->dismiss();
        if (*answer)
            std::exchange(*answer, {})(reminded);
    };
    connect(pop, &RVFollowPop::onFollowed, popup, [close] { close(true); });
    connect(pop, &RVFollowPop::hideView, popup, [close] { close(false); });
    connect(popup, &Popup::cancelled, popup, [answer] {
        if (*answer)
            std::exchange(*answer, {})(false);
    });
}

RVFollowPop::RVFollowPop() {
    setStyle(Styles::card);
    setClipsToCorners(true);
    userDetailLabel_->setMaxLines(2);
    followBtn_->setPressedBackground(Colors::pressedRow);
    connect(followBtn_, &Button::clicked, this, &RVFollowPop::onFollowed);
    connect(closeBtn_, &Button::clicked, this, &RVFollowPop::hideView);
}

void RVFollowPop::layoutChildren() {
    place(closeBtn_).size(RoomStyles::cardCloseSide, RoomStyles::cardCloseSide).top(5).right(5);
    place(followIcon_).size(looks::iconSide, looks::iconSide).centerX().top(15);
    place(followLabel_).size(240, 20).centerX().below(followIcon_, 10);
    place(userDetailLabel_).size(240, 40).centerX().below(followLabel_, 10);
    place(followBtn_).fillWidth().bottom(0).height(looks::followHeight);
    place(line_).fillWidth().above(followBtn_).height(1);
}

}  // namespace rovane
