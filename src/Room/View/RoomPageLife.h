#pragma once

#include "Platform/Basics.h"
#include "Room/Model/MiniPlayer.h"

#include <QObject>

#include <optional>

namespace rovane {

class RoomChatListener;
class RoomSession;
class RoomSharing;
class RoomVideoAds;

/// What both room pages do alike around the room's life, written once: the page's statistics and the
/// screenshot watch while it shows, a new viewer, the trips to the background and back, after which the
/// room's chat listens again, and leaving: the ads end, the stream goes on in the mini player or ends, and
/// the page closes. The page keeps what its own screen does at each step.
class RoomPageLife : public QObject {
public:
    struct Page {
        const char* statisticsName;
        RoomSession& session;
        RoomChatListener& chat;
        RoomSharing& sharing;
        RoomVideoAds& videoAds;
        /// A viewer signed in, or out.
        std::function<void(bool signedIn)> viewerChanged;
        /// The app went to the background, and came back, once the room's chat listens again.
        Action wentToBackground;
        Action cameBack;
        /// Closes the page.
        Action close;
    };

    explicit RoomPageLife(Page page) : page_(std::move(page)) {}

    /// From now on the page answers a new viewer and the trips to the background.
    void follow();
    void appeared() const;
    void disappeared() const;
    /// Leaves the room, once: `left` is the page's own part, after the stream was handed over or ended.
    void leave(std::optional<RoomHandOver> toMiniPlayer, const Action& left = {});

private:
    Page page_;
};

}  // namespace rovane
