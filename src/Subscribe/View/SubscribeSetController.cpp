#include "Subscribe/View/SubscribeSetController.h"

#include "Account/Model/UserTool.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/RVRefreshHeader.h"
#include "Home/Model/RVThemeManager.h"
#include "Home/View/HomeRoomGameView.h"
#include "Home/View/HomeStyles.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Subscribe/View/SubscribeStyles.h"

namespace rovane {
namespace {}  // namespace

SubscribeFollowPage::SubscribeFollowPage(Kind kind)
    : View(Colors::surface),
      kind_(kind),
      header_(RVRefreshHeader::addTo(collection_, [this] { loadData(); })) {
    setSections();
    // Asked as a drag begins and again as it ends: towards the end of the list the bar goes, towards its
    // start it comes back, and a drag that stands still changes nothing.
    const auto follow = [this](double velocity) {
        if (velocity != 0)
            emit titleBarWanted(velocity < 0);
    };
    connect(collection_, &ScrollView::dragBegan, this, follow);
    connect(collection_, &ScrollView::dragEnded, this, follow);
}

void SubscribeFollowPage::willAppear() {
    RVStatTool::trackEvent("subscribe_topbar");
    if (didAppear_)
        return;
    didAppear_ = true;
    loadData();
}

void SubscribeFollowPage::forget() {
    load_.reset();
    header_->endRefreshing();
    data_.clear();
    didAppear_ = false;
    collection_->setEmptyType(EmptyType::Loading);
    setSections();
}

void SubscribeFollowPage::loadData() {
    collection_->setEmptyType(EmptyType::Loading);
    UserTool::getUserFollow({
        .owner = &load_,
        .success = [this](const Json& reply) { received(reply); },
        .error = [this](const Json&) { failed(EmptyType::DataError); },
        .failure = [this] { failed(EmptyType::NetError); },
    });
}

void SubscribeFollowPage::layoutChildren() {
    place(collection_).fill();
}

void SubscribeFollowPage::received(const Json& reply) {
    std::vector<RVRoomItem> rooms = roomListOf(reply["data"]);
    const bool wantsFun = kind_ == Kind::Entertainment;
    std::erase_if(rooms, [wantsFun](const RVRoomItem& room) {
        return room.status != LiveStatus::Live || room.isFun() != wantsFun;
    });
    data_ = std::move(rooms);
    setSections();
    header_->endRefreshing();
    collection_->setEmptyType(EmptyType::NoData);
}

void SubscribeFollowPage::failed(EmptyType reason) {
    header_->endRefreshing();
    collection_->setEmptyType(reason);
}

void SubscribeFollowPage::setSections() {
    collection_->setSections({{
        .count = countOf(data_),
        .columns = 2,
        .rowLength = gridTileSize().height(),
        .columnSpacing = HomeStyles::tileGap,
        .cells =
            cellsOf<HomeRoomGameView>([this](HomeRoomGameView& cell, int row) { cell.setData(data_[row]); }),
        // Only the tapped room: a list of those that are live could be out of date.
        .selected = [this](int row) { enterRoom(data_[row]); },
    }});
}

SubscribeSetController::SubscribeSetController() : View(Colors::surface) {
    segmentView_->setBarStyle({.selectedColor = RVThemeManager::shared().tintColor()});
    segmentView_->setTitles({"游戏主播", "娱乐主播"});
    pages_ = {contentView_->addPage<SubscribeFollowPage>(SubscribeFollowPage::Kind::Games),
              contentView_->addPage<SubscribeFollowPage>(SubscribeFollowPage::Kind::Entertainment)};
    segmentView_->attachTo(contentView_);
    for (SubscribeFollowPage* page : pages_)
        connect(page, &SubscribeFollowPage::titleBarWanted, this, &SubscribeSetController::titleBarWanted);
    connect(contentView_, &Pager::currentChanged, this, [this] { currentPage()->willAppear(); });
}

void SubscribeSetController::willAppear() {
    currentPage()->willAppear();
}

void SubscribeSetController::forget() {
    for (SubscribeFollowPage* page : pages_)
        page->forget();
}

void SubscribeSetController::layoutChildren() {
    place(segmentView_).fillWidth().top().height(Metrics::barHeight);
    place(line_).fillWidth().alignBottom(segmentView_);
    place(contentView_).fillWidth().below(segmentView_).bottom();
}

SubscribeFollowPage* SubscribeSetController::currentPage() const {
    return pages_[contentView_->currentIndex()];
}

}  // namespace rovane
