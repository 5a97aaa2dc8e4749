#pragma once

#include "Common/View/PagedLoader.h"
#include "Common/View/RVBase2Controller.h"
#include "Home/View/SlidingBars.h"
#include "Records/RVRoomConfig.h"

namespace rovane {

enum class RoomTile {
    /// Two to a row, without the location.
    Game,
    /// Two to a row, with the location.
    Located,
    /// One large picture to a row.
    Card,
};

struct RoomListSource {
    std::function<void(int page, bool useCache, const Callbacks& callbacks)> request;
    RoomTile tile = RoomTile::Game;
    /// Whether a portrait room may swipe through the whole list, or gets the tapped room alone.
    bool handsWholeList = false;
    /// Reported with the pulls and the further pages; nothing is reported without it.
    QString analyticsLabel;
    /// Before the room opens.
    std::function<void(int row)> tapped;
};

/// The one paged list of rooms: twenty a page, a pull refreshes, the end loads more, a tap enters.
class RoomList : public View {
public:
    explicit RoomList(RoomListSource source);

    /// Page 1 again. With the cache a stored reply shows at once, and the fresh one replaces it.
    void load(bool useCache);
    RVBaseCollectionView* collection() const { return collection_; }
    bool isLoading() const { return loader_.isLoading(); }
    const std::vector<RVRoomItem>& rooms() const { return loader_.items; }

protected:
    void layoutChildren() override;

private:
    void report(int page, bool useCache) const;
    void showRooms();
    void open(int row);

    RoomListSource source_;
    RVBaseCollectionView* collection_ = add<RVBaseCollectionView>();
    PagedLoader<RVRoomItem> loader_;
};

/// A page of a tab's pager that lists rooms under the tab's sliding bars. It loads when first shown.
class RoomListPage : public TabListPage {
public:
    RoomListPage(RoomListSource source, SlidingBars* bars);

    RoomList* list() const { return list_; }

protected:
    void firstAppearance() override { list_->load(true); }

private:
    RoomList* list_;
};

/// What a pushed page of rooms lists: a game, or a group of channels.
struct RVGameCategoryModel {
    QString title;
    QString channelID;
    QString gameID;
    bool isChannel = false;
};

/// A pushed page of the rooms of one game or one group of channels.
class GameChannelController : public RVBase2Controller {
public:
    explicit GameChannelController(const RVGameCategoryModel& category);

    RoomList* list() const { return list_; }

protected:
    void viewDidLoad() override;

private:
    RoomList* list_;
};

}  // namespace rovane
