#pragma once

#include "Activity/View/RewardDropView.h"
#include "Platform/Clock.h"

#include <QPointer>

#include <array>

namespace rovane {

/// Keeps a room's views of one kind of drop, gold eggs or red envelopes, in step with the chat: each
/// announcement replaces the last and is shown on every view, and one timer counts its seconds down.
class RVGoldEggTool {
public:
    void setRoomId(const QString& roomId);
    void setGlodModel(const RVGoldEggModel& model);
    /// The view over the chat, or over the portrait room's page; it shows the announcement at once.
    void setPointView(RewardDropView* view);
    /// The view over the landscape player.
    void setLandView(RewardDropView* view);

    void stopTimer() { timer_.stop(); }
    bool isCounting() const { return timer_.isActive(); }
    void clearData();
    const RVGoldEggModel& model() const { return *model_; }

private:
    void contorlEggView(RewardDropView& view);
    void startTimer();
    void countDown();
    std::array<RewardDropView*, 2> views() const { return {pointView_, landView_}; }

    std::shared_ptr<RVGoldEggModel> model_ = std::make_shared<RVGoldEggModel>();
    QPointer<RewardDropView> pointView_;
    QPointer<RewardDropView> landView_;
    QString roomId_;
    Timer timer_;
};

/// The red envelopes' tool is the eggs' twin: the states differ only in what the views show for them.
using RVBonusTool = RVGoldEggTool;

}  // namespace rovane
