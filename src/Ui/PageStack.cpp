#include "Ui/PageStack.h"

#include "Ui/Screen.h"

namespace rovane {
namespace {

constexpr Duration kTransition = 300ms;
constexpr double kParallax = 0.3;
constexpr double kSwipeBackSpeed = 500;

}  // namespace

PageStack::PageStack(std::unique_ptr<Page> root) : Page(Qt::transparent) {
    pages_.push_back(rootSheet_->adopt(std::move(root)));
    onPan([this](const Drag& drag) { followSwipe(drag); },
          [this](const Drag& drag) { return wantsSwipe(drag); });
}

int PageStack::indexOf(const QWidget* widget) const {
    const auto found =
        std::ranges::find_if(pages_, [widget](const Page* page) { return page->isAncestorOf(widget); });
    return found == pages_.end() ? -1 : static_cast<int>(found - pages_.begin());
}

void PageStack::pushPage(std::unique_ptr<Page> page, bool animated) {
    Screen::current().prepareForPageChange();
    transition_.finish();
    Page* previous = pages_.back();
    Page* next = pages_.emplace_back(adopt(std::move(page)));
    layoutNow();
    previous->beginTransition(false);
    next->beginTransition(isOnScreen());
    Screen::current().topPageChanged();

    cover_ = 0;
    animate(sheetOf(previous), next, 1, animated, [this, previous, next] {
        sheetOf(previous)->hide();
        previous->endTransition();
        next->endTransition();
    });
}

void PageStack::popToDepth(int depth, bool animated) {
    Screen::current().prepareForPageChange();
    transition_.finish();
    if (depth < 1 || depth >= this->depth())
        return;
    const std::vector<Page*> closed(pages_.begin() + depth, pages_.end());
    pages_.resize(depth);
    Page* leaving = closed.back();
    Page* revealed = pages_.back();

    leaving->beginTransition(false);
    for (Page* page : closed)
        Owner::retire(page);
    sheetOf(revealed)->show();
    Screen::current().topPageChanged();
    revealed->beginTransition(isOnScreen());

    animate(sheetOf(revealed), leaving, 0, animated, [this, closed, revealed] {
        cover_ = 1;
        closed.back()->endTransition();
        for (Page* page : closed)
            page->dispose();
        revealed->endTransition();
    });
}

void PageStack::setRootFooter(View* footer, int height) {
    footer_ = footer;
    footerHeight_ = height;
    rootSheet_->attach(footer);
    layoutNow();
}

void PageStack::layoutChildren() {
    place(rootSheet_).fill();
    for (Page* page : pages_) {
        // Pages beneath keep their shape while one on top is turned.
        if (page == pages_.back() || page->size().isEmpty() || width() < height())
            place(page).fillWidth().top().bottom(page == pages_.front() ? footerHeight_ : 0);
    }
    if (footer_ && footer_->parentWidget() == rootSheet_)
        place(footer_).fillWidth().height(footerHeight_).bottom();
}

void PageStack::slide(View* lower, View* upper, double cover) {
    cover_ = cover;
    lower->setTranslation({qRound(-width() * kParallax * cover), 0});
    upper->setTranslation({qRound(width() * (1 - cover)), 0});
}

void PageStack::animate(View* lower, View* upper, double target, bool animated, Action finished) {
    setTouchPolicy(TouchPolicy::Swallows);
    transition_.start({
        .duration = kTransition,
        .step = [=, this,
                 from = cover_](double progress) { slide(lower, upper, std::lerp(from, target, progress)); },
        .finished =
            [this, finished = std::move(finished)] {
                setTouchPolicy(TouchPolicy::Takes);
                finished();
            },
    });
    if (!animated || !isVisible())
        transition_.finish();
}

bool PageStack::wantsSwipe(const Drag& drag) const {
    return depth() > 1 && !transition_.isRunning() && drag.isHorizontal() && drag.translation.x() > 0 &&
           drag.start.x() < pages_.back()->swipeBackWidth();
}

void PageStack::followSwipe(const Drag& drag) {
    View* lower = sheetOf(pages_[pages_.size() - 2]);
    if (!drag.isOver()) {
        lower->show();
        slide(lower, pages_.back(), std::clamp(1 - drag.translation.x() / width(), 0.0, 1.0));
    } else if (drag.phase == Drag::Phase::Ended && (cover_ < 0.5 || drag.velocity.x() > kSwipeBackSpeed)) {
        popToDepth(depth() - 1);
    } else {
        animate(lower, pages_.back(), 1, true, [lower] { lower->hide(); });
    }
}

}  // namespace rovane
