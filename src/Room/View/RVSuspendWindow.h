#pragma once

#include "Player/View/RVSuspendPlayer.h"
#include "Room/Model/MiniPlayer.h"
#include "Ui/Animation.h"

namespace rovane {

class Button;
class Spinner;

/// What a room hands to the mini player when it is left while it plays: the view that plays, and what
/// opens the room again.
struct RVSuspend : RoomHandOver {
    std::unique_ptr<RVSuspendPlayer> playerView;
};

/// The floating player: the stream of a room that was left goes on in a small view above every page,
/// which the viewer can drag, close, or tap to go back to the room.
class RVSupendContentView : public View {
    Q_OBJECT

public:
    /// The size of a wide video, for a screen 320 points across.
    static constexpr QSizeF kWideSize{200, 112.5};
    /// From the right and the bottom of an upright screen.
    static constexpr int kRightMargin = 5;
    static constexpr int kBottomMargin = 60;
    /// How close to an edge the view may be dropped.
    static constexpr int kEdgeInset = 3;
    static constexpr Duration kMoveIn = 300ms;
    static constexpr Duration kSpring = 200ms;
    /// The white rim around the floating picture.
    static constexpr int kBorderWidth = 1;

    enum class LoadType { Playing = 0, Loading = 1, Stopped = 2 };

    RVSupendContentView();

    /// Takes the player view, which moves from where it showed in the room to its floating place.
    void setData(std::unique_ptr<RVSuspend> data, QRect roomFrame);
    const RVSuspend* data() const { return data_.get(); }
    /// Gives the state back; the player goes on.
    std::unique_ptr<RVSuspend> takeData();
    void destroyPlayer();

    LoadType loadType() const { return loadType_; }
    QRect floatingFrame() const;

signals:
    void suspendContentCloseClick();
    void suspendContentFullClick();
    void suspendContentTap();

protected:
    void layoutChildren() override;

private:
    QSize floatingSize() const;
    void watchPlayer();
    void setLoadType(LoadType type);
    /// The buttons, the spinner and the rim come once the view has reached its place, and go with the
    /// player view.
    void setControlsShown(bool shown);
    void panned(const Drag& drag);
    void keepInsideScreen();
    void storeOrigin(QPoint origin);
    QPoint origin() const { return verticalVideo_ ? verticalOrigin_ : landOrigin_; }
    double scale() const;

    std::unique_ptr<RVSuspend> data_;
    bool verticalVideo_ = false;
    QPoint landOrigin_;
    QPoint verticalOrigin_;
    QPoint panBegan_;
    LoadType loadType_ = LoadType::Playing;
    bool controlsShown_ = false;
    Tween move_;
    Spinner* loadingAnimation_;
    Button* refreshBtn_;
    Button* closeBtn_;
    Button* fullBtn_;
    Lifetime watching_;
};

/// The app's one mini player, over the screen. Rooms hand their stream to it and take it back.
class RVSuspendWindow : public QObject, public MiniPlayer, public Service<RVSuspendWindow> {
    Q_OBJECT

public:
    RVSuspendWindow();
    ~RVSuspendWindow() override;

    /// Null while nothing floats.
    const RVSuspend* data() const { return content_ ? content_->data() : nullptr; }
    void setData(std::unique_ptr<RVSuspend> data, QRect roomFrame);
    void show();
    void hide();
    /// Gives the state to a room that adopts it, and hides.
    std::unique_ptr<RVSuspend> destroy();
    void destroyPlayerAndWindow();
    /// For a room being entered: the floating state when it shows that room; any other room's is closed.
    std::unique_ptr<RVSuspend> adoptFor(const QString& roomId);
    void takeOver(RoomPlayer& player, RoomHandOver handOver) override;
    void closeUnless(const QString& roomId) override;
    RVSupendContentView* content() const { return content_; }

private:
    void reopen();
    void closed();

    QPointer<RVSupendContentView> content_;
};

}  // namespace rovane
