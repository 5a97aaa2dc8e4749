#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Ui/Page.h"
#include "Ui/Pager.h"
#include "Ui/ScrollView.h"
#include "Ui/SegmentBar.h"

namespace rovane {

/// The navigation bar and the segment strip of a tab whose lists slide them away: while a list is dragged
/// towards its end the navigation bar leaves and the strip moves up under the status bar, and dragging
/// back brings both again.
class SlidingBars : public QObject {
    Q_OBJECT

public:
    static constexpr int kShownListTop = 108;
    static constexpr int kHiddenListTop = 64;

    SlidingBars(View* navigationBar, View* segmentStrip);

    bool isHidden() const { return target_ < 0; }
    /// 0 shows the bars and a negative value hides them. Asking for where they are, or are going, does
    /// nothing.
    void updateNavBarY(int y);
    /// Where the list under the bars begins.
    int listTop() const { return isHidden() ? kHiddenListTop : kShownListTop; }

signals:
    void moved();

private:
    View* navigationBar_;
    View* segmentStrip_;
    int target_ = 0;
};

/// Ties a page's list to the bars of its tab. Only the page on screen moves them, and the list's top
/// follows them, though never while the list refreshes or loads.
class BarFollower : public QObject {
public:
    BarFollower(Page* page, ScrollView* list, SlidingBars* bars, std::function<bool()> isLoading);

    /// Sets the list's top for the bars as they are.
    void resetTopBar();

private:
    void dragMoved(double offset);

    Page* page_;
    ScrollView* list_;
    SlidingBars* bars_;
    std::function<bool()> isLoading_;
    std::optional<double> dragStart_;
};

/// A page of a tab's pager whose list lies under the tab's sliding bars. It loads when it is first shown.
class TabListPage : public Page {
public:
    using Page::Page;

protected:
    /// For the subclass's constructor. `content` fills the page, and `list` is, or is in, it.
    void followBars(View* content, ScrollView* list, SlidingBars* bars, std::function<bool()> isLoading);
    virtual void firstAppearance() = 0;

    void layoutChildren() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

private:
    View* content_ = nullptr;
    std::optional<BarFollower> follower_;
    bool didAppear_ = false;
};

/// The first page of a tab of pages: the navigation bar, a strip of the pages' titles and the pages.
class SegmentedTabController : public RVBase2Controller {
public:
    explicit SegmentedTabController(const QString& title);

    Pager* contentView() const { return contentView_; }
    SlidingBars* bars() const { return bars_; }

protected:
    void layoutChildren() override;
    /// Lays out the strip's contents.
    virtual void layoutStrip();

    View* segmentBlurView() const { return segmentBlurView_; }
    SegmentBar* segmentView() const { return segmentView_; }

private:
    Pager* contentView_ = add<Pager>();
    View* segmentBlurView_ = add<View>(Colors::surface);
    SegmentBar* segmentView_ = segmentBlurView_->add<SegmentBar>();
    Hairline* segmentLine_ = segmentBlurView_->add<Hairline>();
    View* statusBarView_ = add<View>(Colors::surface);
    SlidingBars* bars_;
};

}  // namespace rovane
