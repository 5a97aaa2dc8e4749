#pragma once

#include "Player/View/FirstPictureHold.h"
#include "Records/RVRoomConfig.h"
#include "Room/Model/RoomActivity.h"
#include "Room/View/RVPlayActivityPages.h"
#include "Ui/PopupSlot.h"

#include <QPointer>

#include <deque>

namespace rovane {

class RoomGifts;
class RoomLayout;
class RoomSession;
class RoomSharing;
class VideoPlayer;
struct RVRoomInfo;

/// The game room's two activity pages, the banner over the chat list and the activity tab, and what the
/// room does for their events. Neither is made before it has something to show, so that a room starts no
/// web engine for a page nobody sees: the banner when the room's activity has a page, the activity tab's
/// page when the tab first shows. The banner's page waits for the room's first picture.
class RoomActivities : public QObject {
    Q_OBJECT

public:
    struct Room {
        View& page;
        RoomLayout& layout;
        RoomSession& session;
        RoomGifts& gifts;
        RoomSharing& sharing;
        VideoPlayer& player;
        /// Shows one of the room's pages, as a tap on its tab does.
        std::function<void(int index)> showPage;
        /// Enters another room in place.
        std::function<void(const RVRoomConfig& config)> changeRoom;
    };

    explicit RoomActivities(Room room);
    ~RoomActivities() override;

    /// Asks for the room's activity, now that its information has come.
    void load(const RVRoomInfo& info);
    /// The page of that index is in sight.
    void pageShown(int index);
    /// For the pages: the chat's activity commands and its answer to the sign-in.
    void activityArrived(const ActivityMessage& command);
    void chatSignedIn(const ActivityMessage& answer);

    /// Null until made.
    RVPlayActivityBanner* banner() const { return banner_; }
    RVPlayActivityView* activityView() const { return activityView_; }

private:
    H5Handlers handlersFor(bool isBanner);
    RVPlayActivityView& makeActivityView();
    RVPlayActivityBanner& makeBanner();
    void arrived(const RoomActivity& activity);
    void showBanner();
    void goRoom(const Json& content);
    /// The checks before a firework is lit from a page, then the panel at its fireworks.
    void useFireWork();
    void showAlert(const Json& content, bool isBanner);
    void requestCaptcha();
    void toBoth(const std::optional<QJsonObject>& envelope, bool bannerFirst);
    void keepForActivityView(const QJsonObject& envelope);
    bool isPortrait() const;

    static constexpr size_t kMostKeptForActivityView = 100;

    Room room_;
    FirstPictureHold pictureFirst_{room_.player};
    std::optional<RoomActivity> activity_;
    QPointer<RVPlayActivityBanner> banner_;
    QPointer<RVPlayActivityView> activityView_;
    /// What the chat told the pages before the activity tab's page was made, for that page once it is:
    /// the room's latest, at most `kMostKeptForActivityView` of them.
    std::deque<QJsonObject> keptForActivityView_;
    H5Handlers bannerHandlers_;
    H5Handlers viewHandlers_;
    /// The pages' alerts, one at a time.
    PopupSlot alert_;
};

}  // namespace rovane
