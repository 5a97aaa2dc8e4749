#include "Home/View/SlidingBars.h"

#include "Home/Model/RVThemeManager.h"
#include "Ui/Style.h"

namespace rovane {
namespace {

constexpr Duration kSlide = 200ms;

}  // namespace

SlidingBars::SlidingBars(View* navigationBar, View* segmentStrip)
    : QObject(navigationBar), navigationBar_(navigationBar), segmentStrip_(segmentStrip) {}

void SlidingBars::updateNavBarY(int y) {
    constexpr int tolerance = 1;
    if (std::abs(y - target_) <= tolerance)
        return;
    target_ = y;
    const int stripShift = y < 0 ? Metrics::statusBarHeight - Metrics::navigationBarHeight : 0;
    navigationBar_->slideTo({0, y}, kSlide);
    segmentStrip_->slideTo({0, stripShift}, kSlide);
    emit moved();
}

BarFollower::BarFollower(Page* page, ScrollView* list, SlidingBars* bars, std::function<bool()> isLoading)
    : page_(page), list_(list), bars_(bars), isLoading_(std::move(isLoading)) {
    connect(bars, &SlidingBars::moved, this, [this] {
        if (page_->isOnScreen())
            resetTopBar();
    });
    connect(list, &ScrollView::dragBegan, this, [this] { dragStart_ = list_->offset(); });
    connect(list, &ScrollView::scrolled, this, &BarFollower::dragMoved);
    connect(list, &ScrollView::dragEnded, this, [this](double velocity) {
        dragStart_.reset();
        if (velocity != 0 && page_->isOnScreen())
            bars_->updateNavBarY(velocity > 0 ? -Metrics::navigationBarHeight : 0);
    });
}

void BarFollower::resetTopBar() {
    const int top = bars_->listTop();
    if (list_->leadingInset() != top && !isLoading_())
        list_->setInsets(top, list_->trailingInset());
}

void BarFollower::dragMoved(double offset) {
    // The direction of a drag is settled by its first movement.
    if (!dragStart_ || offset == *dragStart_)
        return;
    const bool towardsEnd = offset > *std::exchange(dragStart_, std::nullopt);
    if (page_->isOnScreen())
        bars_->updateNavBarY(towardsEnd ? -Metrics::navigationBarHeight : 0);
}

void TabListPage::followBars(View* content, ScrollView* list, SlidingBars* bars,
                             std::function<bool()> isLoading) {
    content_ = content;
    follower_.emplace(this, list, bars, std::move(isLoading));
}

void TabListPage::layoutChildren() {
    place(content_).fill();
    follower_->resetTopBar();
}

void TabListPage::viewWillAppear() {
    follower_->resetTopBar();
}

void TabListPage::viewDidAppear() {
    if (!std::exchange(didAppear_, true))
        firstAppearance();
}

SegmentedTabController::SegmentedTabController(const QString& title)
    : bars_(new SlidingBars(navBarView(), segmentBlurView_)) {
    addHomeTypeNavBar(title);
    navBarView()->raise();
    statusBarView_->raise();
    segmentView_->setBarStyle({.selectedColor = RVThemeManager::shared().tintColor()});
    segmentView_->attachTo(contentView_);
}

void SegmentedTabController::layoutChildren() {
    RVBase2Controller::layoutChildren();
    place(contentView_).fill();
    place(statusBarView_).fillWidth().top().height(Metrics::statusBarHeight);
    place(segmentBlurView_).fillWidth().top(Metrics::navigationBarHeight).height(Metrics::barHeight);
    layoutStrip();
    place(segmentLine_).fillWidth().bottom().height(1);
}

void SegmentedTabController::layoutStrip() {
    place(segmentView_).fill();
}

}  // namespace rovane
