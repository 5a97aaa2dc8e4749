#include "Ui/SegmentBar.h"

namespace rovane {

namespace {

constexpr QSize kShortIndicator{22, 3};
constexpr double kShortIndicatorRadius = 2;
constexpr int kSpanningIndicatorHeight = 3;

}  // namespace

SegmentBar::SegmentBar() : ScrollView(Qt::Horizontal) {
    indicator_->setCornerRadius(kShortIndicatorRadius);
    indicator_->setTouchPolicy(TouchPolicy::Ignores);
}

void SegmentBar::setBarStyle(const Style& style) {
    style_ = style;
    indicator_->setCornerRadius(style.indicatorSpansTitle ? 0 : kShortIndicatorRadius);
    setTitles(titles_);
}

void SegmentBar::setTitles(const QStringList& titles) {
    titles_ = titles;
    for (Button* button : std::exchange(buttons_, {}))
        button->dispose();
    for (int index = 0; index < titles.size(); ++index) {
        auto* button = buttons_.emplace_back(content()->add<Button>(titles[index], style_.title));
        button->setTitleColor(style_.selectedColor, Button::Selected);
        button->setPadding(style_.sharesWidth ? 0 : style_.titlePadding);
        button->onClick([this, index] { emit tapped(index); });
    }
    indicator_->setBackground(style_.selectedColor);
    layoutNow();
}

void SegmentBar::attachTo(Pager* pager) {
    connect(this, &SegmentBar::tapped, pager, [pager](int index) { pager->setCurrentIndex(index, true); });
    follow(pager);
}

void SegmentBar::follow(Pager* pager) {
    connect(pager, &ScrollView::scrolled, this, [this, pager] { setPosition(pager->position()); });
    setPosition(pager->position());
}

void SegmentBar::setPosition(double position) {
    const int before = selectedIndex();
    position_ = position;
    placeIndicator();
    if (selectedIndex() != before && selectedIndex() >= 0 && selectedIndex() < countOf(buttons_))
        scrollTo(buttons_[selectedIndex()]->frame().center().x() - width() / 2.0, true);
}

void SegmentBar::layoutChildren() {
    double left = 0;
    for (Button* button : buttons_) {
        const double share = style_.sharesWidth ? static_cast<double>(width()) / countOf(buttons_)
                                                : button->sizeHint().width();
        place(button).left(left).top().size(share, height());
        left += share;
    }
    setContentLength(qRound(left));
    placeIndicator();
}

void SegmentBar::placeIndicator() {
    indicator_->setVisible(!buttons_.empty());
    if (buttons_.empty())
        return;
    const double position = std::clamp(position_, 0.0, countOf(buttons_) - 1.0);
    for (int index = 0; Button * button : buttons_)
        button->setSelected(index++ == qRound(position));

    const auto centerOf = [this](double index) {
        return QRectF(buttons_[static_cast<size_t>(index)]->frame()).center().x();
    };
    const double center = std::lerp(centerOf(std::floor(position)), centerOf(std::ceil(position)),
                                    position - std::floor(position));
    const QSizeF size =
        style_.indicatorSpansTitle
            ? QSizeF(buttons_[static_cast<size_t>(qRound(position))]->width(), kSpanningIndicatorHeight)
            : QSizeF(kShortIndicator);
    // The spanning bar stands on the bar's foot; the short line a little above it.
    const double bottomGap = style_.indicatorSpansTitle ? 0 : 2;
    place(indicator_)
        .size(size.width(), size.height())
        .centerAt({center, height() - bottomGap - size.height() / 2});
}

}  // namespace rovane
