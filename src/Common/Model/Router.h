#pragma once

#include "Platform/Scope.h"
#include "Records/RVRoomConfig.h"

namespace rovane {

/// The pages that another feature opens without arguments.
enum class Destination {
    Search,
    Rankings,

    SignIn,
    Profile,
    BindPhone,
    Agreement,

    WatchHistory,
    RoomBlacklist,
    /// Also from a room's more panel.
    Settings,
    BarrageSettings,
    UserLevel,
    VipLevel,

    Recharge,
    TaskCentre,
    /// The free chances of a room's more panel.
    SlotMachine,
    ActivityCentre,
    Letters,
    Announcements,
    Feedback,
    GoLive,
    /// From a game room's more panel.
    PartnerGame,
    /// A room's share sheet.
    Share,
    /// Casting a room's stream to a TV.
    Casting,
};

/// Opens the pages of other features, on the stack that is showing. For a page that this version does
/// not have, it shows a tip.
class Router : public Service<Router> {
public:
    virtual ~Router() = default;

    virtual void open(Destination destination) = 0;
    /// The card that asks a guest to sign in; `title` says why.
    virtual void showLoginGate(const QString& title) = 0;
    virtual void openGameRoom(const RVRoomConfig& room) = 0;
    virtual void openPortraitRoom(const std::vector<RVRoomConfig>& rooms, int index) = 0;
    /// The rename page; `renamed` hears the new nickname once it is saved.
    virtual void openNicknamePage(std::function<void(const QString&)> renamed) = 0;
    virtual void showURL(const QString& address, const QString& title) = 0;
    /// Follows the jump code of a banner or a notice; false when the text is none.
    virtual bool jumpToURL(const QString& text, const QString& title) = 0;

    /// The room-entry rule. The portrait room swipes through `rooms`.
    void enterRoom(const std::vector<RVRoomItem>& rooms, int index);
    void enterRoom(const RVRoomItem& room) { enterRoom({room}, 0); }
};

}  // namespace rovane
