#include "Room/Model/RoomLagReports.h"

#include "App/State/CurrentRoom.h"
#include "App/State/RVSession.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/LAG/LagReportTool.h"
#include "Player/Model/RVPlayLiveModel.h"

namespace rovane {
namespace {

constexpr int kLiveVideo = 0;
constexpr int kRecordedVideo = 2;
constexpr int kGuest = 0;
constexpr int kSignedIn = 1;
/// The protocol code of a hardware-decoded or recorded play; a software-decoded live play gives its CDN's.
constexpr int kDecodedProtocol = 3;

void setPlayFields(RVPlayLiveModel& play) {
    LagReport& report = play.lagReport;
    report.videoType = play.liveOrVideo ? kLiveVideo : kRecordedVideo;
    report.rate = play.selectedQuality;
    report.cdnKey = play.cdn().toInt();
}

}  // namespace

void RoomLagReports::lagOpenRoom(RVPlayLiveModel& play) {
    LagReport& report = play.lagReport;
    const BarrageTool& chat = BarrageTool::shared();
    const RVRoomInfo* room = CurrentRoom::shared().info();
    report.videoId = play.vid();
    report.uid = chat.signInValue().uid.toLongLong();
    report.gid = chat.signInValue().gid.toLongLong();
    report.viewerType = RVSession::shared().isLogin() ? kSignedIn : kGuest;
    report.roomId = chat.roomId().toLongLong();
    report.gameId = room ? room->gameId.toLongLong() : 0;
    setPlayFields(play);
    LagReportTool::shared().sendOpenRoom(report);
}

void RoomLagReports::lagReportVideoPrepare(RVPlayLiveModel& play) {
    RVLagTimeModel& timing = play.timeModel;
    if (timing.playerRecived == 0)
        return;
    LagReport& report = play.lagReport;
    timing.resetData();
    setPlayFields(play);
    report.useTime = static_cast<qint64>(timing.videoPreparedUseTime() * 1000);
    report.protocolld = play.hardDecode || !play.liveOrVideo ? kDecodedProtocol : play.cdn().toInt() % 10;
    LagReportTool::shared().sendLoadPlayer(report);
    timing.playerRecived = 0;
}

void RoomLagReports::lagReportVideoLoading(RVPlayLiveModel& play) {
    RVLagTimeModel& timing = play.timeModel;
    if (timing.videoLoadBegan == 0)
        return;
    LagReport& report = play.lagReport;
    timing.videoLoadFinish = RVLagTimeModel::getCurrentTime();
    report.bFirst = timing.bFirstLoad;
    // Read before the load time, which marks this load as the latest one.
    report.lastInterval = static_cast<qint64>(timing.lastVideoLoadInterval());
    report.useTime = static_cast<qint64>(timing.videoLoadUseTime());
    report.videoType = play.liveOrVideo ? kLiveVideo : kRecordedVideo;
    LagReportTool::shared().sendLag(report);
    timing.bFirstLoad = false;
    timing.videoLoadBegan = 0;
}

void RoomLagReports::lagReportStop(RVPlayLiveModel& play) {
    play.timeModel.resetData();
    setPlayFields(play);
    LagReportTool::shared().sendStop(play.lagReport);
}

void RoomLagReports::lagReportSwitchQuality(RVPlayLiveModel& play) {
    play.timeModel.resetData();
    setPlayFields(play);
    LagReportTool::shared().sendSwitchQuality(play.lagReport);
}

void RoomLagReports::lagReportSilenceBroken(RVPlayLiveModel& play) {
    setPlayFields(play);
    const double silence = play.timeModel.silenceTimeInterval();
    play.lagReport.silenceTime = static_cast<qint64>(silence);
    if (silence != 0)
        LagReportTool::shared().sendSilenceBroken(play.lagReport);
}

}  // namespace rovane
