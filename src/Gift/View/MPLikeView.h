#pragma once

#include "Gift/Model/LikeCounter.h"
#include "Platform/Clock.h"
#include "Ui/Animation.h"
#include "Ui/View.h"

namespace rovane {

/// The layer of a portrait room in which hearts rise: one at once for each of the viewer's likes, which it
/// sends every 3 seconds, and up to ten a second for the likes of the others. It paints every heart itself.
class MPLikeView : public View {
public:
    static constexpr int kHeartSide = 36;
    static constexpr Duration kSendInterval = 3s;
    static constexpr Duration kHeartInterval = 100ms;

    MPLikeView();

    /// Starts sending and raising, once; the first of each happens at once.
    void startTimer();
    void stopTimer();
    /// One like of the viewer.
    void showTheLove();
    /// The likes of the room.
    void recvData(const LikesHeard& likes);
    /// A move to another room: the hearts, the likes not yet sent and the hearts still to rise all go.
    void cleanData();

    qint64 totalHit() const { return counter_.totalHit(); }
    qint64 hit() const { return counter_.hit(); }
    size_t heartsInFlight() const { return hearts_.size(); }

protected:
    void paint(QPainter& painter) override;

private:
    struct Heart {
        int color;
        Duration born;
        Duration delay;
        Duration flight;
        /// Radians at the end of the flight.
        double lean;
        QPointF start;
        QPointF control1;
        QPointF control2;
        QPointF end;
    };

    void launch(int color, Duration delay);
    void dispatchLike();
    void frame(Duration elapsed);
    const QPixmap& pictureOf(int color);

    LikeCounter counter_;
    std::vector<Heart> hearts_;
    std::vector<QPixmap> pictures_;
    Duration now_{};
    Timer sendTimer_;
    Timer heartTimer_;
    FrameTicker ticker_;
};

}  // namespace rovane
