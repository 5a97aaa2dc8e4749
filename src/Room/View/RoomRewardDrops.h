#pragma once

#include "Activity/Model/RVGoldEggModel.h"
#include "Activity/View/RVGoldEggTool.h"

namespace rovane {

class RVBonusView;
class RVGoldEggView;
class RoomChatReceiver;
class RoomSession;

/// The gold eggs and red envelopes that the chat drops into a room, on the views of either kind of room:
/// one over the chat or the page, and in the game room one more over the landscape player.
class RoomRewardDrops : public QObject {
public:
    enum class Side { Upright, Landscape };
    /// Where a view lies within its parent.
    using Frame = std::function<QRect(const RewardDropView& view, Side side, QSize parent)>;

    struct Places {
        View* upright;
        /// None in the portrait room.
        View* landscape = nullptr;
        /// The portrait room shows no envelopes.
        bool envelopes = false;
        Frame frame;
    };

    /// The drops come over `chat`, while it listens in the session's room.
    RoomRewardDrops(Places places, const RoomSession& session, const RoomChatReceiver& chat);

    /// Hears the room's chat in the name of `listening`.
    void listen(QObject* listening);
    void arrived(const RVGoldEggModel& drop);
    /// The chat closed, or another room comes: what was dropped is gone.
    void clear();
    /// The room goes.
    void stop();
    void setLandscapeEggHidden(bool hidden);
    /// The drops over the player show while the screen is turned, those over the chat while it is upright.
    void turned(bool landscape);

    RVGoldEggView* eggView(Side side) const;
    RVBonusView* envelopeView(Side side) const;
    const RVGoldEggTool& eggTool() const { return eggs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class DropView>
    DropView* viewOn(QPointer<DropView>& view, View* parent);
    void place();
    void clicked(RewardDropView* view);
    void finished(RewardDropView* view);
    View* parentOf(Side side) const { return side == Side::Upright ? places_.upright : landscapeLayer_; }
    /// The landscape egg lies apart from the envelope, since it hides with the gift effects.
    View* eggParentOf(Side side) const { return side == Side::Upright ? places_.upright : landscapeEggs_; }

    Places places_;
    const RoomSession& session_;
    RVGoldEggTool eggs_;
    RVBonusTool envelopes_;
    QPointer<RVGoldEggView> eggViews_[2];
    QPointer<RVBonusView> envelopeViews_[2];
    /// Over the landscape player, so that the drops there come and go with the orientation.
    View* landscapeLayer_ = nullptr;
    View* landscapeEggs_ = nullptr;
};

}  // namespace rovane
