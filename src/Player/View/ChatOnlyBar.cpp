#include "Player/View/ChatOnlyBar.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Placement.h"

namespace rovane {
namespace looks = PlayerStyles::ChatOnlyBar;

ChatOnlyBar::ChatOnlyBar() {
    setGradient(PlayerStyles::chatOnlyTop, PlayerStyles::chatOnlyBottom);
    title_->setBold();
    backToLive_->setStyle(Styles::accentButton);
    backToLive_->setCornerRadius(looks::button.height() / 2.0);
    connect(backToLive_, &Button::clicked, this, &ChatOnlyBar::backToLiveClicked);
}

void ChatOnlyBar::layoutChildren() {
    place(icon_).size(looks::iconSide, looks::iconSide).left(looks::margin).centerY();
    place(backToLive_).size(looks::button.width(), looks::button.height()).right(looks::margin - 2).centerY();
    place(title_)
        .rightOf(icon_, 10)
        .leftOf(backToLive_, 8)
        .height(looks::lineHeight)
        .centerY(-looks::lineHeight / 2.0);
    place(hint_).rightOf(icon_, 10).leftOf(backToLive_, 8).height(looks::lineHeight - 2).below(title_);
}

}  // namespace rovane
