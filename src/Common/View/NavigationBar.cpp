#include "Common/View/NavigationBar.h"

#include "Common/View/Styles.h"

namespace rovane {

namespace looks = Styles::NavigationBar;

NavigationBar::NavigationBar(const BarStyle& style)
    : View(style.background),
      barHeight_(style.height),
      titleLabel_(add<Label>("", style.titleSize, style.title, Qt::AlignCenter)) {
    titleLabel_->setBold();
}

Button* NavigationBar::addLeftButton(const Icon& icon, Action action) {
    return addButton(leftButtons_, std::make_unique<Button>(icon), std::move(action));
}

Button* NavigationBar::addRightButton(const Icon& icon, Action action) {
    return addButton(rightButtons_, std::make_unique<Button>(icon), std::move(action));
}

Button* NavigationBar::addRightButton(const QString& title, Action action) {
    auto button = std::make_unique<Button>(title, Styles::navigationButton);
    button->setPadding(8);
    return addButton(rightButtons_, std::move(button), std::move(action));
}

Button* NavigationBar::addButton(std::vector<Button*>& side, std::unique_ptr<Button> button, Action action) {
    button->onClick(std::move(action));
    return side.emplace_back(adopt(std::move(button)));
}

void NavigationBar::layoutChildren() {
    const auto widthOf = [](const Button* button) {
        return std::max(button->sizeHint().width(), looks::buttonWidth);
    };
    int left = looks::edgeMargin;
    for (Button* button : leftButtons_) {
        place(button).left(left).width(widthOf(button)).top(Metrics::statusBarHeight).bottom();
        left += button->width();
    }
    int right = looks::edgeMargin;
    for (Button* button : rightButtons_) {
        place(button).right(right).width(widthOf(button)).top(Metrics::statusBarHeight).bottom();
        right += button->width();
    }
    place(titleLabel_).fillWidth(std::max(left, right)).top(Metrics::statusBarHeight).bottom();
    place(line_).fillWidth().bottom();
}

}  // namespace rovane
