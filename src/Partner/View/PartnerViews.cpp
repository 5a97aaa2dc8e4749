#include "Partner/View/PartnerViews.h"

#include "Ui/PageStack.h"
#include "Ui/Screen.h"

namespace rovane::PartnerViews {
namespace {

constexpr int kSmallScreenWidth = 320;
constexpr int kSmallScreenShrink = 2;
constexpr double kCardWidth = 0.9;
constexpr int kCardHeight = 280;
constexpr int kCardCorner = 4;

}  // namespace

bool isSmallScreen() {
    return Screen::current().width() <= kSmallScreenWidth;
}

TextStyle fitted(const TextStyle& style) {
    return isSmallScreen() ? style.at(style.size - kSmallScreenShrink) : style;
}

QSize cardSize() {
    return {int(Screen::current().width() * kCardWidth), kCardHeight};
}

Popup* presentCard(std::unique_ptr<Page> root) {
    auto stack = std::make_unique<PageStack>(std::move(root));
    Popup* card = Screen::current().presentCard(std::move(stack), cardSize());
    card->content()->setCornerRadius(kCardCorner);
    card->content()->setClipsToCorners(true);
    return card;
}

}  // namespace rovane::PartnerViews
