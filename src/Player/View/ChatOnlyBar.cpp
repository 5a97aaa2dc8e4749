#include "Player/View/ChatOnlyBar.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace {

constexpr int kMargin = 14;
constexpr int kIconSide = 40;
constexpr QSize kButton{96, 28};
constexpr int kLineHeight = 20;

}  // namespace

ChatOnlyBar::ChatOnlyBar() {
    setGradient(PlayerStyles::chatOnlyTop, PlayerStyles::chatOnlyBottom);
    title_->setBold();
    backToLive_->setStyle(Styles::accentButton);
    backToLive_->setCornerRadius(kButton.height() / 2.0);
    connect(backToLive_, &Button::clicked, this, &ChatOnlyBar::backToLiveClicked);
}

void ChatOnlyBar::layoutChildren() {
    place(icon_).size(kIconSide, kIconSide).left(kMargin).centerY();
    place(backToLive_).size(kButton.width(), kButton.height()).right(kMargin - 2).centerY();
    place(title_).rightOf(icon_, 10).leftOf(backToLive_, 8).height(kLineHeight).centerY(-kLineHeight / 2.0);
    place(hint_).rightOf(icon_, 10).leftOf(backToLive_, 8).height(kLineHeight - 2).below(title_);
}

}  // namespace rovane
