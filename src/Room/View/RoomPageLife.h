#pragma once

#include "Platform/Basics.h"
#include "Room/Model/MiniPlayer.h"
#include "Room/View/RoomSharing.h"
#include "Room/View/RoomVideoAds.h"

#include <QObject>

#include <optional>

namespace rovane {

class AdStream;
class Page;
class RoomChatReceiver;
class RoomSession;

/// What both room pages do alike around the room's life, written once: the page's sharing and its video
/// ads, the page's statistics and the screenshot watch while it shows, a new viewer, the trips to the
/// background and back, after which the room's chat listens again, and leaving: the ads end, the stream
/// goes on in the mini player or ends, and the page closes. The page answers its signals with what its own
/// screen does at each step.
class RoomPageLife : public QObject {
    Q_OBJECT

public:
    /// What differs between the rooms' pages.
    struct Kind {
        const char* statisticsName;
        RoomSharing::Texts (*sharing)();
        /// The kinds of video ad that the room plays.
        const char* adKinds;
        /// The interactive layer's pages open in a sheet below the player, or over the whole room.
        bool adPagesInSheet;
    };
    static const Kind gameRoom;
    static const Kind portraitRoom;

    /// The video ads come over `chat`.
    RoomPageLife(Page& page, const Kind& kind, RoomSession& session, RoomChatReceiver& chat,
                 AdStream& stream);

    RoomSharing& sharing() { return sharing_; }
    RoomVideoAds& videoAds() { return videoAds_; }

    /// From now on the page answers a new viewer and the trips to the background.
    void follow();
    void appeared();
    void disappeared();
    /// Leaves the room, once: `left` is the page's own part, after the stream was handed over or ended.
    void leave(std::optional<RoomHandOver> toMiniPlayer, const Action& left = {});

signals:
    /// A viewer signed in, or out.
    void viewerChanged(bool signedIn);
    void wentToBackground();
    /// Back from the background, once the room's chat listens again.
    void cameBack();

private:
    Page& page_;
    const Kind& kind_;
    RoomSession& session_;
    RoomChatReceiver& chat_;
    RoomSharing sharing_;
    RoomVideoAds videoAds_;
};

}  // namespace rovane
