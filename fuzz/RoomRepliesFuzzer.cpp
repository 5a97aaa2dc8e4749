// The replies that describe rooms: a room's information, with its lines and chat servers, and every list
// that the client reads from a reply, with what it works out from them.

#include "Chat/Model/RVBlockUserModel.h"
#include "FuzzScope.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Home/Model/Channel.h"
#include "Home/Model/RVBannerModel.h"
#include "Home/Model/RVHomeModel.h"
#include "Home/Model/RVReverseProgramModel.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Player/Model/RVVideoInfo.h"
#include "Records/RVRoomInfo.h"
#include "Room/Model/MPVistorModel.h"
#include "Subscribe/Model/BlackRoomTool.h"
#include "User/Model/RVDyListModel.h"
#include "User/Model/RVRankModel.h"
#include "User/Model/RVSiteTier.h"

namespace rovane {
namespace {

void readRoom(const Json& data) {
    const RVRoomInfo info = RVRoomInfo::fromJson(data);
    // Choosing a line and filling its address read the room's line table.
    const RVPlayLiveModel play(info);
    (void)play.getPlayUrl();
    (void)play.getQualityName();
}

/// The home page's sections and banners, the room lists, the game channels and the programmes.
void readHome(const Json& data) {
    for (const RVBaiBianSectionModel& section : sectionsOf(data))
        (void)idsOf(section.channelIds);
    (void)bannersOf(data);
    (void)roomListOf(data["rooms"]);
    (void)roomListOf(data["hotRoom"]["rooms"]);
    (void)roomListOf(data["banner"]);
    (void)mergeWithServer(listOf<Channel>(data["games"]), listOf<Channel>(data["games"]));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1781524800);
    for (const RVReverseProgramModel& program : listOf<RVReverseProgramModel>(data)) {
        (void)stateOf(program, now, {program.id});
        (void)program.startText(now);
        (void)countAfter(program.subscription, true);
    }
}

/// The rankings, the anchor's recordings, the gifts, the room's viewers and fans, and the levels.
void readRoomLists(const Json& data) {
    (void)RVLeaderboards::fromJson(data);
    for (const RVVideoInfo& recording : listOf<RVVideoInfo>(data["videos"]))
        (void)recording.playAddress();
    std::vector<RVGiftModel> gifts = listOf<RVGiftModel>(data);
    (void)RVGiftModel::genderGiftList(gifts, data["gender"].safeInteger());
    MPVistorList viewers;
    viewers.addVistorList(listOf<MPVistorModel>(data));
    viewers.addVistorList(listOf<MPVistorModel>(data["list"]));
    for (int row = 0; row < countOf(viewers.vistors()); ++row)
        (void)viewers.shownAt(row).avastorURL();
    (void)listOf<RVDyListModel>(data["week"]);
    (void)listOf<RVBlockUserModel>(data["blocks"]);
    (void)RVFireWorkResult::fromJson(data);
    (void)RVSiteTier::tiersOf(data);
}

}  // namespace
}  // namespace rovane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rovane;
    fuzz::FuzzScope<>::shared();
    const Json reply = Json::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    readRoom(reply["data"]);
    readHome(reply["data"]);
    readRoomLists(reply["data"]);
    return 0;
}
