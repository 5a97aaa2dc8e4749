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

void setPlayFields(const RVPlayLiveModel& play) {
    LagReportTool& reporter = LagReportTool::shared();
    reporter.videoType = play.liveOrVideo ? kLiveVideo : kRecordedVideo;
    reporter.rate = play.selectedQuality;
    reporter.cdnKey = play.cdn().toInt();
}

}  // namespace

void RoomLagReports::lagOpenRoom(const RVPlayLiveModel& play) {
    LagReportTool& reporter = LagReportTool::shared();
    const BarrageTool& chat = BarrageTool::shared();
    const RVRoomInfo* room = CurrentRoom::shared().info();
    reporter.videoId = play.vid();
    reporter.uid = chat.signInValue().uid.toLongLong();
    reporter.gid = chat.signInValue().gid.toLongLong();
    reporter.viewerType = RVSession::shared().isLogin() ? kSignedIn : kGuest;
    reporter.roomId = chat.roomId().toLongLong();
    reporter.gameId = room ? room->gameId.toLongLong() : 0;
    setPlayFields(play);
    reporter.sendOpenRoom();
}

void RoomLagReports::lagReportVideoPrepare(RVPlayLiveModel& play) {
    RVLagTimeModel& timing = play.timeModel;
    if (timing.playerRecived == 0)
        return;
    LagReportTool& reporter = LagReportTool::shared();
    timing.resetData();
    setPlayFields(play);
    reporter.useTime = static_cast<qint64>(timing.videoPreparedUseTime() * 1000);
    reporter.protocolld = play.hardDecode || !play.liveOrVideo ? kDecodedProtocol : play.cdn().toInt() % 10;
    reporter.sendLoadPlayer();
    timing.playerRecived = 0;
}

void RoomLagReports::lagReportVideoLoading(RVPlayLiveModel& play) {
    RVLagTimeModel& timing = play.timeModel;
    if (timing.videoLoadBegan == 0)
        return;
    LagReportTool& reporter = LagReportTool::shared();
    timing.videoLoadFinish = RVLagTimeModel::getCurrentTime();
    reporter.bFirst = timing.bFirstLoad;
    // Read before the load time, which marks this load as the latest one.
    reporter.lastInterval = static_cast<qint64>(timing.lastVideoLoadInterval());
    reporter.useTime = static_cast<qint64>(timing.videoLoadUseTime());
    reporter.videoType = play.liveOrVideo ? kLiveVideo : kRecordedVideo;
    reporter.sendLag();
    timing.bFirstLoad = false;
    timing.videoLoadBegan = 0;
}

void RoomLagReports::lagReportStop(RVPlayLiveModel& play) {
    play.timeModel.resetData();
    setPlayFields(play);
    LagReportTool::shared().sendStop();
}

void RoomLagReports::lagReportSwitchQuality(RVPlayLiveModel& play) {
    play.timeModel.resetData();
    setPlayFields(play);
    LagReportTool::shared().sendSwitchQuality();
}

void RoomLagReports::lagReportSilenceBroken(RVPlayLiveModel& play) {
    setPlayFields(play);
    const double silence = play.timeModel.silenceTimeInterval();
    LagReportTool::shared().silenceTime = static_cast<qint64>(silence);
    if (silence != 0)
        LagReportTool::shared().sendSilenceBroken();
}

}  // namespace rovane
