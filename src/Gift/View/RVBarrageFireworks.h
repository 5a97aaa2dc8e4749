#pragma once

#include "Gift/View/FireworkExplosion.h"
#include "Gift/View/FireworkViews.h"

namespace rovane {

/// What the game room's chat list does with fireworks: the waiting strip and its clock, the explosions over
/// the list in portrait (in landscape the room plays them over the player), and each reward once its
/// firework's explosion has ended.
class RVBarrageFireworks {
public:
    /// Plays an explosion elsewhere, and tells `didFireworkFinishExplode` when it ends.
    using Exploder = std::function<void(const RVFireWorkModel&)>;

    /// Over `chatList`, which holds the clock and the explosions; in landscape the room may play them with
    /// `landScreenExploder` instead.
    explicit RVBarrageFireworks(View* chatList, Exploder landScreenExploder = {});

    /// The strip that the room built for the top of its chat list.
    void setWaitFireworkView(RVWaitFireworkView* strip);
    /// A firework lit in this room.
    void addFireworks(const RVFireWorkModel& firework);
    /// The firework of that sender goes up.
    void explodeFirework(const QString& uid);
    /// A reward, shown when its firework's explosion ends.
    void getFireworkAward(const RVFireWorkResult& reward);
    void didFireworkFinishExplode(const RVFireWorkModel& firework);
    void stopFireWorkTimer();

    FireworkCountDown* clock() const { return clock_; }
    const std::vector<RVFireWorkResult>& awardList() const { return awardList_; }

private:
    void didFireworkExploded(const RVFireWorkModel& firework);
    void layoutClock();

    QPointer<View> chatList_;
    Exploder landScreenExploder_;
    FireworkCountDown* clock_;
    QPointer<RVWaitFireworkView> strip_;
    std::vector<RVFireWorkResult> awardList_;
    QPointer<Popup> reward_;
};

}  // namespace rovane
