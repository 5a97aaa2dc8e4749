#include "Ui/Carousel.h"

namespace rovane {

Carousel::Carousel(Qt::Orientation axis) : list_(add<ListView>(axis)) {
    list_->setPaging(true);
    connect(list_, &ScrollView::dragBegan, this, [this] { timer_.stop(); });
    connect(list_, &ScrollView::dragEnded, this, &Carousel::restartTimer);
    connect(list_, &ScrollView::cameToRest, this, &Carousel::recenter);
}

void Carousel::setItems(int count, CellSource cells) {
    if (std::exchange(count_, count) != count)
        currentIndex_ = 0;
    cells_ = std::move(cells);
    rebuild();
    restartTimer();
    emit currentChanged(currentIndex_);
}

void Carousel::setAutoScroll(Duration interval) {
    interval_ = interval;
    restartTimer();
}

void Carousel::setSwipeEnabled(bool enabled) {
    swipeEnabled_ = enabled;
    list_->setScrollEnabled(swipeEnabled_ && count_ > 1);
}

void Carousel::layoutChildren() {
    if (list_->size() == size())
        return;
    place(list_).fill();
    rebuild();
}

void Carousel::showEvent(QShowEvent*) {
    restartTimer();
}

void Carousel::hideEvent(QHideEvent*) {
    timer_.stop();
}

void Carousel::rebuild() {
    CellSource rows = cells_;
    rows.fill = [this](View& view, int row) { cells_.fill(view, itemAt(row)); };
    list_->setSections({{
        .count = count_ > 0 ? count_ + 2 : 0,
        .rowLength = list_->viewportLength(),
        .cells = rows,
        .selected = [this](int row) { emit tapped(itemAt(row)); },
    }});
    list_->scrollTo((currentIndex_ + 1) * list_->viewportLength());
    setSwipeEnabled(swipeEnabled_);
}

void Carousel::recenter() {
    if (count_ == 0 || list_->viewportLength() == 0)
        return;
    const int index = itemAt(qRound(list_->offset() / list_->viewportLength()));
    list_->scrollTo((index + 1) * list_->viewportLength());
    if (std::exchange(currentIndex_, index) != index)
        emit currentChanged(index);
}

void Carousel::restartTimer() {
    timer_.stop();
    if (interval_ && count_ > 1 && isVisible())
        timer_.startRepeating(
            *interval_, [this] { list_->scrollTo((currentIndex_ + 2) * list_->viewportLength(), true); });
}

}  // namespace rovane
