#include "Partner/View/PartnerViews.h"

#include "Partner/View/PartnerStyles.h"
#include "Ui/PageStack.h"
#include "Ui/Screen.h"

namespace rovane::PartnerViews {
namespace {

namespace looks = PartnerStyles::Card;

constexpr int kSmallScreenWidth = 320;

}  // namespace

bool isSmallScreen() {
    return Screen::current().width() <= kSmallScreenWidth;
}

TextStyle fitted(const TextStyle& style) {
    return isSmallScreen() ? style.at(style.size - PartnerStyles::smallScreenShrink) : style;
}

QSize cardSize() {
    return {int(Screen::current().width() * looks::cardWidth), looks::cardHeight};
}

Popup* presentCard(std::unique_ptr<Page> root) {
    auto stack = std::make_unique<PageStack>(std::move(root));
    Popup* card = Screen::current().presentCard(std::move(stack), cardSize());
    card->content()->setCornerRadius(looks::cardCorner);
    card->content()->setClipsToCorners(true);
    return card;
}

}  // namespace rovane::PartnerViews
