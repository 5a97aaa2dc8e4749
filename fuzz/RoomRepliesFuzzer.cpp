// The replies that describe rooms: a room's information, with its lines and chat servers, and the lists
// of the home page.

#include "FuzzScope.h"
#include "Home/Model/RVBannerModel.h"
#include "Home/Model/RVHomeModel.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Room/Model/RVRoomInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace rovane;
    fuzz::FuzzScope::shared();
    const Json reply = Json::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));

    const RVRoomInfo info = RVRoomInfo::fromJson(reply["data"]);
    // Choosing a line and filling its address read the room's line table.
    const RVPlayLiveModel play(info);
    (void)play.getPlayUrl();
    (void)play.getQualityName();

    (void)roomListOf(reply["data"]["rooms"]);
    (void)sectionsOf(reply["data"]);
    (void)bannersOf(reply["data"]);
    return 0;
}
