#include "Common/View/RVRereshAutoFooter.h"

namespace rovane {

namespace looks = Styles::RefreshFooter;

RVRereshAutoFooter* RVRereshAutoFooter::addTo(ListView* list, Action loadMore, Style style) {
    list->setInsets(list->leadingInset(), list->trailingInset() + looks::height);
    return list->add<RVRereshAutoFooter>(list, std::move(loadMore), style);
}

RVRereshAutoFooter::RVRereshAutoFooter(ListView* list, Action loadMore, Style style)
    : list_(list), loadMore_(std::move(loadMore)), style_(style) {
    setTouchPolicy(TouchPolicy::Ignores);
    setState(State::Idle);
    connect(list, &ScrollView::dragBegan, this, [this] { armed_ = true; });
    // New rows do not arm it: a list that springs back from its end after an empty page would ask again
    // at every frame that the footer is still in sight.
    connect(list, &ListView::sectionsChanged, this, &RVRereshAutoFooter::follow);
    connect(list, &ScrollView::scrolled, this, [this] {
        follow();
        loadIfInSight();
    });
}

void RVRereshAutoFooter::layoutChildren() {
    place(spinner_).center();
    place(text_).center();
}

void RVRereshAutoFooter::setState(State state) {
    state_ = state;
    spinner_->setVisible(state == State::Refreshing);
    text_->setVisible(state == State::NoMoreData);
    follow();
}

void RVRereshAutoFooter::follow() {
    setVisible(list_->rowCount() > 0 && !(style_.hidesAtEnd && state_ == State::NoMoreData));
    setFrame({0, qRound(list_->contentLength() - list_->offset()), list_->width(), looks::height});
}

void RVRereshAutoFooter::loadIfInSight() {
    const bool inSight = !isHidden() && y() + looks::height * style_.shareInSight <= list_->height();
    // In a short list the footer is always in sight; pulling down to refresh must not load more.
    if (state_ != State::Idle || !armed_ || !inSight || list_->offset() <= -list_->leadingInset())
        return;
    armed_ = false;
    setState(State::Refreshing);
    callIfSet(loadMore_);
}

}  // namespace rovane
