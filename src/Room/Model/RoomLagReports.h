#pragma once

namespace rovane {

class RVPlayLiveModel;

/// The game room's lag reports: each fills the play's report from the play, its timing and the chat
/// identity, and sends it.
namespace RoomLagReports {

void lagOpenRoom(RVPlayLiveModel& play);
/// Once per play address, after its first picture.
void lagReportVideoPrepare(RVPlayLiveModel& play);
/// After a stall of a live play has ended; nothing without a recorded start.
void lagReportVideoLoading(RVPlayLiveModel& play);
void lagReportStop(RVPlayLiveModel& play);
void lagReportSwitchQuality(RVPlayLiveModel& play);
/// When the viewer sends a line; the first line of a play only starts the clock.
void lagReportSilenceBroken(RVPlayLiveModel& play);

}  // namespace RoomLagReports

}  // namespace rovane
