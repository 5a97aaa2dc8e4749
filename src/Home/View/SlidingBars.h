#pragma once

#include "Ui/Page.h"
#include "Ui/ScrollView.h"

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

}  // namespace rovane
