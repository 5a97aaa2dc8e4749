#pragma once

#include "Common/View/RVTimerBtn.h"
#include "Platform/InteractiveVideoKit.h"
#include "Platform/Owner.h"
#include "Room/Model/AdStream.h"
#include "Room/View/RVVideoAdContainer.h"
#include "Room/View/VideoAdMaker.h"
#include "Web/Model/VideoAd.h"

#include <QPointer>

namespace rovane {

class RoomSession;

/// The video ads that the chat server orders in a room: the order's checks, the countdown before an ad
/// of the countdown kind, the container that plays the ad over the stopped stream, and the stream's
/// return after the ad, however it ended. Both rooms use it; what differs is in `Room`.
class RoomVideoAds : public QObject {
    Q_OBJECT

public:
    /// What the ads need of their room.
    struct Room {
        /// The kinds of ad that the room plays, as "ABC".
        QString kinds;
        /// Where the container and the countdown lie.
        View& over;
        /// The room's id and its page's path on the site, for the ad tag.
        const RoomSession& session;
        AdStream& stream;
        /// The layer's pages open in a sheet over the room below its player; otherwise, as in the
        /// portrait room, as a web page over the whole room.
        bool pagesInSheet = true;
    };

    explicit RoomVideoAds(Room room);
    ~RoomVideoAds() override;

    /// Hears the room's "startad" in the name of `listening`.
    void listen(QObject* listening);
    /// An order of the chat server, taken up after a few seconds at random.
    void didRecivedStartAD(const VideoAdOrder& order);

    bool isShowing() const { return maker_.isShowing(); }
    RVVideoAdContainer* adContainer() const { return container_; }
    RVTimerBtn* adTimerBtn() const { return timerBtn_; }
    /// The interactive-video layer for the room now on screen, over the whole of `player`, while the
    /// remote switch has it on.
    void resetOverlay(QWidget& player);
    QWidget* overlay() const { return overlay_; }
    /// The ad covers `area` of the room's view, and its countdown waits at the top right of it.
    void placeOver(QRect area);
    /// The close button's end: the stream plays again.
    void endAd();
    /// The room goes: a pending order is dropped and the ad ends, leaving the stream alone.
    void leave();
    /// Another room comes into the same views: the ad ends, leaving the stream alone. An order already
    /// pending is taken up for the room now on screen.
    void roomChanged();
    /// The chat alone or the video again: an ad ends and the stream plays.
    void modeChanging();
    /// The room's stream plays again, unless an ad on screen holds it until its end.
    void playStreamUnlessShowing();

signals:
    /// The container's back button.
    void adBack();
    void adStarted();
    void adEnded();

private:
    /// The room plays its live stream, not a recording, and not the chat alone.
    bool playsLive() const;
    /// The anchor is live, and the room's player has a stream to pause for the overlay's own ads.
    bool anchorLive() const;
    void startAd(const VideoAdOrder& order);
    void adLoaded(qint64 delay, bool autoPlay);
    void countdownEnded();
    void started();
    void ended(bool forced);
    void openOverlayPage(const QString& address);

    Room room_;
    RVVideoAdContainer* container_;
    RVTimerBtn* timerBtn_;
    VideoAdMaker maker_;
    /// The orders not yet taken up.
    Lifetime pending_;
    InteractiveVideoLayer overlayLayer_;
    QPointer<QWidget> overlay_;
};

}  // namespace rovane
