#pragma once

#include "Ui/View.h"
#include "User/Model/RVDyListModel.h"

namespace rovane {

class Hairline;
class RVGuardView;
class RVRankView;
class ScrollView;
class SegmentedControl;

/// The room's rank page: its guards, and its fans ranking of the week and in total.
class VARizoRankView : public View {
public:
    enum Tab { Guards = 0, Week = 1, Total = 2 };

    VARizoRankView();

    void loadFansDataWithRoomId(const QString& roomId, const QString& badgeName);
    RVGuardView* guardView() const { return guardView_; }
    RVRankView* rankView() const { return rankView_; }
    SegmentedControl* segment() const { return segment_; }

protected:
    void layoutChildren() override;

private:
    struct Ranking {
        std::vector<RVDyListModel> header;
        std::vector<RVDyListModel> rest;
    };

    static Ranking split(std::vector<RVDyListModel> list);
    void segmentClicked(int index);
    /// The line under the tabs shows once the list in front is scrolled down.
    void updateLine(const ScrollView& shown);
    ScrollView& listInFront() const;

    SegmentedControl* segment_;
    RVRankView* rankView_;
    RVGuardView* guardView_;
    Hairline* line_;
    Ranking week_;
    Ranking total_;
    Lifetime load_;
};

}  // namespace rovane
