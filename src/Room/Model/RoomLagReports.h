#pragma once

#include "Network/LAG/RVLagTimeModel.h"

namespace rovane {

class RVPlayLiveModel;

/// The game room's lag reports: each call fills the shared reporter from the play and the chat identity,
/// and sends one report. The timing of the play is kept here and starts again with every new play.
class RoomLagReports {
public:
    /// A new play state: its timing starts afresh.
    void newPlay() { timing_ = {}; }
    RVLagTimeModel& timing() { return timing_; }

    void lagOpenRoom(const RVPlayLiveModel& play);
    /// Once per play address, after its first picture.
    void lagReportVideoPrepare(const RVPlayLiveModel& play);
    /// After a stall of a live play has ended; nothing without a recorded start.
    void lagReportVideoLoading(const RVPlayLiveModel& play);
    void lagReportStop(const RVPlayLiveModel& play);
    void lagReportSwitchQuality(const RVPlayLiveModel& play);
    /// When the viewer sends a line; the first line of a play only starts the clock.
    void lagReportSilenceBroken(const RVPlayLiveModel& play);

private:
    static void setPlayFields(const RVPlayLiveModel& play);

    RVLagTimeModel timing_;
};

}  // namespace rovane
