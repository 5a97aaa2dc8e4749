#include "Ui/Pager.h"

#include "Ui/Page.h"

namespace rovane {

Pager::Pager() : ScrollView(Qt::Horizontal) {
    setPaging(true);
    setBounces(false);
    connect(this, &ScrollView::scrolled, this, &Pager::showPagesInSight);
    connect(this, &ScrollView::cameToRest, this, [this] { makeCurrent(qRound(position())); });
}

void Pager::setPages(int count, std::function<std::unique_ptr<View>(int)> make, int current) {
    setCurrentOnScreen(false);
    for (View* page : std::exchange(pages_, {})) {
        if (page)
            page->dispose();
    }
    currentIndex_ = std::clamp(current, 0, std::max(count - 1, 0));
    setContentLength(count * width());
    scrollTo(currentIndex_ * width());
    pages_.resize(count);
    make_ = std::move(make);
    layoutNow();
}

std::vector<std::unique_ptr<View>> Pager::releasePages() {
    setCurrentOnScreen(false);
    std::vector<std::unique_ptr<View>> released;
    for (View* page : std::exchange(pages_, {})) {
        if (!page)
            continue;
        page->hide();
        page->setParent(nullptr);
        released.emplace_back(page);
    }
    setContentLength(0);
    return released;
}

void Pager::setCurrentIndex(int index, bool animated) {
    if (index < 0 || index >= pageCount())
        return;
    // A long way would make, and show, every page in between.
    scrollTo(index * width(), animated && std::abs(index - currentIndex_) == 1);
    makeCurrent(index);
}

void Pager::layoutChildren() {
    const bool resized = std::exchange(laidOutWidth_, width()) != width();
    {
        // The offset is wrong for the new width until both steps are done.
        const QSignalBlocker quiet(this);
        setContentLength(pageCount() * width());
        if (resized)
            scrollTo(currentIndex_ * width());
    }
    if (resized)
        emit scrolled(offset());
    showPagesInSight();
    setCurrentOnScreen(isVisible());
}

void Pager::showEvent(QShowEvent*) {
    setCurrentOnScreen(true);
}

void Pager::hideEvent(QHideEvent*) {
    setCurrentOnScreen(false);
}

void Pager::showPagesInSight() {
    for (int index = 0; index < pageCount() && width() > 0; ++index) {
        const bool inSight = std::abs(index - position()) < 1 || index == currentIndex_;
        if (inSight && !pages_[index])
            pages_[index] = content()->adopt(make_(index));
        if (View* page = pages_[index]) {
            page->setFrame({index * width(), 0, width(), height()});
            page->setVisible(inSight);
        }
    }
}

void Pager::makeCurrent(int index) {
    if (index != currentIndex_)
        setCurrentOnScreen(false);
    const bool changed = std::exchange(currentIndex_, index) != index;
    showPagesInSight();
    setCurrentOnScreen(isVisible());
    if (changed)
        emit currentChanged(index);
}

void Pager::setCurrentOnScreen(bool onScreen) {
    if (auto* page = currentIndex_ < pageCount() ? qobject_cast<Page*>(pages_[currentIndex_]) : nullptr)
        page->setOnScreen(onScreen);
}

}  // namespace rovane
