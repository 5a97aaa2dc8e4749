#pragma once

#include "Ui/View.h"
#include "User/Model/RVDyListModel.h"

namespace rovane {

class RVRankView;
class SegmentedControl;

/// The room's rank page: its fans ranking of the week and in total.
class VARizoRankView : public View {
public:
    enum Tab { Week = 0, Total = 1 };

    VARizoRankView();

    void loadFansDataWithRoomId(const QString& roomId, const QString& badgeName);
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

    SegmentedControl* segment_;
    RVRankView* rankView_;
    Ranking week_;
    Ranking total_;
    Lifetime load_;
};

}  // namespace rovane
