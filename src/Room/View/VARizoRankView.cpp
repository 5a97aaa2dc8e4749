#include "Room/View/VARizoRankView.h"

#include "Activity/View/RVGuardView.h"
#include "Common/Model/RVStatTool.h"
#include "Room/Model/LiveTool.h"
#include "Room/View/RoomStyles.h"
#include "Ui/SegmentedControl.h"
#include "User/View/RVRankView.h"

namespace rovane {

namespace looks = RoomStyles::RankPanel;

VARizoRankView::VARizoRankView()
    : View(Colors::surface),
      segment_(add<SegmentedControl>(QStringList{"守护", "周榜", "总榜"})),
      rankView_(add<RVRankView>()),
      guardView_(add<RVGuardView>()),
      line_(add<Hairline>()) {
    line_->hide();
    connect(segment_, &SegmentedControl::selected, this, &VARizoRankView::segmentClicked);
    for (ScrollView* list :
         std::initializer_list<ScrollView*>{rankView_->tbv(), guardView_->mainCollectionView()}) {
        connect(list, &ScrollView::scrolled, this, [this, list] {
            if (&listInFront() == list)
                updateLine(*list);
        });
    }
    guardView_->setCntBlk([this](int count) { segment_->setTitle(Guards, QString("守护 (%1)").arg(count)); });
}

VARizoRankView::Ranking VARizoRankView::split(std::vector<RVDyListModel> list) {
    Ranking ranking;
    const auto podiumEnd = list.begin() + std::min<ptrdiff_t>(LiveTool::fansPodiumPlaces, countOf(list));
    ranking.header.assign(list.begin(), podiumEnd);
    ranking.rest.assign(podiumEnd, list.end());
    return ranking;
}

void VARizoRankView::loadFansDataWithRoomId(const QString& roomId, const QString& badgeName) {
    load_.reset();
    LiveTool::loadRoomFansRankWithRoomId(
        roomId, LiveTool::fansRankCount,
        {
            .owner = &load_,
            .success =
                [this, badgeName](const Json& reply) {
                    rankView_->setFansTitle(badgeName);
                    total_ = split(listOf<RVDyListModel>(reply["data"]["total"]));
                    week_ = split(listOf<RVDyListModel>(reply["data"]["week"]));
                    segment_->setSelectedIndex(Guards);
                    segmentClicked(Guards);
                },
        });
}

void VARizoRankView::segmentClicked(int index) {
    if (index == Guards) {
        RVStatTool::trackEvent("gamelive_fansrank", "守护");
        guardView_->raise();
        updateLine(*guardView_->mainCollectionView());
        return;
    }
    if (index != Week && index != Total)
        return;
    rankView_->raise();
    RVStatTool::trackEvent("gamelive_fansrank", index == Week ? "粉丝周榜" : "粉丝总榜");
    const Ranking& shown = index == Week ? week_ : total_;
    rankView_->setHeaderArr(shown.header);
    rankView_->setTargetArr(shown.rest);
    updateLine(*rankView_->tbv());
}

ScrollView& VARizoRankView::listInFront() const {
    if (segment_->selectedIndex() == Guards)
        return *guardView_->mainCollectionView();
    return *rankView_->tbv();
}

void VARizoRankView::updateLine(const ScrollView& shown) {
    // Over whichever list has just come to the front.
    line_->raise();
    line_->setVisible(shown.offset() > shown.minOffset());
}

void VARizoRankView::layoutChildren() {
    place(segment_)
        .width(width() * looks::tabsWidthShare)
        .height(looks::tabsHeight)
        .centerX()
        .top(looks::tabsTop);
    place(rankView_).fillWidth().top(looks::listsTop).bottom(0);
    place(guardView_).fillWidth().top(looks::listsTop).bottom(0);
    place(line_).fillWidth().top(looks::listsTop - 1).height(1);
}

}  // namespace rovane
