#include "Room/Model/RoomLagReports.h"

#include "App/State/RVGlobalObject.h"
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

}  // namespace

void RoomLagReports::setPlayFields(const RVPlayLiveModel& play) {
    LagReportTool& reporter = LagReportTool::shared();
    reporter.videoType = play.liveOrVideo ? kLiveVideo : kRecordedVideo;
    reporter.rate = play.selectedQuality;
    reporter.cdnKey = play.cdn().toInt();
}

void RoomLagReports::lagOpenRoom(const RVPlayLiveModel& play) {
    LagReportTool& reporter = LagReportTool::shared();
    const ChatIdentity& identity = BarrageTool::shared().identity();
    reporter.videoId = play.vid();
    reporter.uid = identity.userUid.toLongLong();
    reporter.gid = identity.userGid.toLongLong();
    reporter.viewerType = RVGlobalObject::shared().isLogin() ? kSignedIn : kGuest;
    reporter.roomId = identity.userRoomId.toLongLong();
    reporter.gameId = identity.anchorGameId.toLongLong();
    setPlayFields(play);
    reporter.sendOpenRoom();
}

void RoomLagReports::lagReportVideoPrepare(const RVPlayLiveModel& play) {
    if (timing_.playerRecived == 0)
        return;
    LagReportTool& reporter = LagReportTool::shared();
    timing_.resetData();
    setPlayFields(play);
    reporter.useTime = static_cast<qint64>(timing_.videoPreparedUseTime() * 1000);
    reporter.protocolld = play.hardDecode || !play.liveOrVideo ? kDecodedProtocol : play.cdn().toInt() % 10;
    reporter.sendLoadPlayer();
    timing_.playerRecived = 0;
}

void RoomLagReports::lagReportVideoLoading(const RVPlayLiveModel& play) {
    if (timing_.videoLoadBegan == 0)
        return;
    LagReportTool& reporter = LagReportTool::shared();
    timing_.videoLoadFinish = RVLagTimeModel::getCurrentTime();
    reporter.bFirst = timing_.bFirstLoad;
    // Read before the load time, which marks this load as the latest one.
    reporter.lastInterval = static_cast<qint64>(timing_.lastVideoLoadInterval());
    reporter.useTime = static_cast<qint64>(timing_.videoLoadUseTime());
    reporter.videoType = play.liveOrVideo ? kLiveVideo : kRecordedVideo;
    reporter.sendLag();
    timing_.bFirstLoad = false;
    timing_.videoLoadBegan = 0;
}

void RoomLagReports::lagReportStop(const RVPlayLiveModel& play) {
    timing_.resetData();
    setPlayFields(play);
    LagReportTool::shared().sendStop();
}

void RoomLagReports::lagReportSwitchQuality(const RVPlayLiveModel& play) {
    timing_.resetData();
    setPlayFields(play);
    LagReportTool::shared().sendSwitchQuality();
}

void RoomLagReports::lagReportSilenceBroken(const RVPlayLiveModel& play) {
    setPlayFields(play);
    const double silence = timing_.silenceTimeInterval();
    LagReportTool::shared().silenceTime = static_cast<qint64>(silence);
    if (silence != 0)
        LagReportTool::shared().sendSilenceBroken();
}

}  // namespace rovane
