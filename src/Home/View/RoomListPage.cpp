#include "Home/View/RoomListPage.h"

#include "Common/Model/RVStatTool.h"
#include "Home/Model/HomeTool.h"
#include "Home/View/HomeRoomGameView.h"
#include "Home/View/HomeStyles.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "Ui/Screen.h"

namespace rovane {
namespace {

template <class Tile>
CellSource tilesOf(const std::vector<RVRoomItem>& rooms) {
    return cellsOf<Tile>([&rooms](Tile& tile, int row) { tile.setData(rooms[row]); });
}

}  // namespace

RoomList::RoomList(RoomListSource source)
    : source_(std::move(source)),
      loader_(collection_, {
                               .request =
                                   [this](int page, bool useCache, const Callbacks& callbacks) {
                                       report(page, useCache);
                                       source_.request(page, useCache, callbacks);
                                   },
                               .parse = [](const Json& reply) { return roomListOf(reply["data"]["rooms"]); },
                               .changed = [this] { showRooms(); },
                           }) {}

void RoomList::report(int page, bool useCache) const {
    // Only the first appearance asks with the cache; a pull asks for page 1 without it.
    if (source_.analyticsLabel.isEmpty() || (page == 1 && useCache))
        return;
    RVStatTool::trackEvent(page > 1 ? "entertain_footer_refresh" : "entertain_header_refresh",
                           source_.analyticsLabel);
}

void RoomList::load(bool useCache) {
    loader_.refresh(useCache);
}

void RoomList::layoutChildren() {
    place(collection_).fill();
}

void RoomList::showRooms() {
    const std::vector<RVRoomItem>& rooms = loader_.items;
    ListSection section{
        .count = countOf(rooms),
        .columns = 2,
        .rowLength = gridTileSize().height(),
        .columnSpacing = HomeStyles::tileGap,
        .selected = [this](int row) { open(row); },
    };
    switch (source_.tile) {
    case RoomTile::Game:
        section.cells = tilesOf<HomeRoomGameView>(rooms);
        break;
    case RoomTile::Located:
        section.cells = tilesOf<LocatedRoomTile>(rooms);
        break;
    case RoomTile::Card:
        section.columns = 1;
        section.rowLength = Screen::current().width() + EntertainZarireCell::kBelowPicture;
        section.cells = tilesOf<EntertainZarireCell>(rooms);
        break;
    }
    collection_->setSections({section});
}

void RoomList::open(int row) {
    callIfSet(source_.tapped, row);
    const std::vector<RVRoomItem>& rooms = loader_.items;
    if (row >= countOf(rooms))
        return;
    if (source_.handsWholeList)
        enterRoom(rooms, row);
    else
        enterRoom(rooms[row]);
}

RoomListPage::RoomListPage(RoomListSource source, SlidingBars* bars)
    : list_(add<RoomList>(std::move(source))) {
    followBars(list_, list_->collection(), bars, [this] { return list_->isLoading(); });
}

GameChannelController::GameChannelController(const RVGameCategoryModel& category)
    : list_(addContent<RoomList>(RoomListSource{
          .request =
              [category](int page, bool useCache, const Callbacks& callbacks) {
                  HomeTool::loadLivesByChannelID(category.isChannel,
                                                 category.isChannel ? category.channelID : category.gameID,
                                                 HomeTool::roomsPageSize, page, useCache, callbacks);
              },
      })) {
    addBackTypeNavBar(category.title);
}

void GameChannelController::viewDidLoad() {
    list_->load(false);
}

}  // namespace rovane
