#pragma once

#include "Ui/Animation.h"
#include "Ui/Gestures.h"
#include "Ui/View.h"

namespace rovane {

class Button;
class MPBottomBar;
class MPInputView;
class BlurredCoverView;

/// A neighbour room's page while it is swiped in: its cover, blurred, with the close button in its place.
class MPPreloadView : public View {
public:
    MPPreloadView();
    void setRoomImage(const QString& address);

protected:
    void layoutChildren() override;

private:
    BlurredCoverView* roomImage_;
    Button* closeBtn_;
};

/// The portrait room's full-screen layer. The current page lies between the previous and the next room's
/// previews; a vertical drag swipes between them, a horizontal one slides the room's overlay away and
/// back. It knows nothing of rooms: it reports finished swipes and taps.
class MPContentView : public View {
    Q_OBJECT

public:
    /// How far a drag from rest must go to change the room or to slide the overlay.
    static constexpr int kSwipeThreshold = 60;
    /// A page this close to its rest is taken as resting.
    static constexpr int kRestTolerance = 5;
    /// Points a second at which a released page or overlay moves on.
    static constexpr double kSettleSpeed = 2000;

    enum class Direction { None, Horizontal, Vertical };

    MPContentView();

    View* currentView() const { return currentView_; }
    /// Where the room lays its chat, header and buttons: it slides sideways and rises with the keyboard.
    View* overlay() const { return overlay_; }
    View* playerView() const { return playerView_; }
    View* gestureView() const { return gestureView_; }
    /// The part of the gesture layer that slides with the overlay: what the room lays there against the
    /// overlay (the flying comments, the gift rows, the likes) leaves with it when the screen is cleared.
    View* gestureOverlay() const { return gestureOverlay_; }
    MPBottomBar* bottomBar() const { return bottomBar_; }
    MPInputView* inputBar() const { return inputBar_; }
    MPPreloadView* preView() const { return preView_; }
    MPPreloadView* nextView() const { return nextView_; }

    /// A room list of fewer than two rooms has nowhere to swipe to.
    void setForbidVerticalPan(bool forbidden) { forbidVerticalPan_ = forbidden; }
    Direction direction() const { return direction_; }
    double pageTop() const { return pageTop_; }
    double overlayLeft() const { return overlayLeft_; }
    bool isOverlayCleared() const { return overlayLeft_ > width() / 2.0; }
    void chatBtnClick();
    /// A cleared overlay stays just off screen when the screen turns.
    void updateLayout(bool portrait);

signals:
    /// True for the next room, false for the previous one.
    void scrollToNext(bool next);
    void controlGiftClick();
    void controlSendClick(const QString& text);
    void controlTapScreen();
    void controlShareClick();
    void controlLandscapeClick();
    void bottomBarMoreClick();

protected:
    void layoutChildren() override;

private:
    void panned(const Drag& drag);
    Direction directionOf(QPointF translation) const;
    void panBegan();
    void panMoved(QPointF translation);
    void panEnded(QPointF translation);
    double verticalTarget(double translation) const;
    double horizontalTarget(double translation) const;
    /// Moves the page or the overlay to `target` at the settling speed.
    void settle(Direction direction, double target);
    void pageSettled(double target);
    void closeInput(bool sends);

    View* currentView_;
    MPPreloadView* preView_;
    MPPreloadView* nextView_;
    View* overlay_;
    View* playerView_;
    View* gestureView_;
    View* gestureOverlay_;
    MPBottomBar* bottomBar_;
    MPInputView* inputBar_;
    bool forbidVerticalPan_ = false;
    Direction direction_ = Direction::None;
    double pageTop_ = 0;
    double overlayLeft_ = 0;
    double verticalBegan_ = 0;
    double horizontalBegan_ = 0;
    Tween settling_;
};

}  // namespace rovane
