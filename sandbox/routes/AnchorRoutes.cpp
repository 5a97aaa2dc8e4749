#include "sandbox/Ingest.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

/// The platform's answer for an account that never applied.
constexpr int kNotApplied = -1005;

Account& anchorOf(World& world, const Request& request) {
    Account& account = world.user(request);
    if (!account.isAnchor || account.roomId == 0)
        throw Refusal{"您还不是主播"};
    return account;
}

Response startLive(Sandbox& sandbox, const Request& request) {
    World& world = sandbox.world;
    Room& room = world.room(anchorOf(world, request).roomId);
    Ingest& ingest = sandbox.part<Ingest>();
    if (!ingest.start())
        throw Refusal{"推流服务暂不可用"};
    room.status = Room::Live;
    relayRoomStream(sandbox, room.id, ingest.rtmpAddress(room.videoId()));
    return ok(QJsonObject{{"publishUrl", ingest.rtmpAddress(room.videoId())},
                          {"rtmpUrl", ingest.rtmpBase()},
                          {"videoId", room.videoId()},
                          {"status", 1}});
}

Response stopLive(Sandbox& sandbox, const Request& request) {
    Room& room = sandbox.world.room(anchorOf(sandbox.world, request).roomId);
    room.status = Room::Away;
    relayRoomStream(sandbox, room.id, {});
    return ok();
}

}  // namespace

void addAnchorRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    server.post("anchor/anchor.applyStatus", [&world](const Request& request) {
        Account& account = world.user(request);
        account.applyLevel = account.applyStatus == 1 || account.applyStatus == 3 ? 2 : 1;
        if (account.applyStatus == -1)
            return refused("您还未申请成为主播", kNotApplied);
        return ok(QJsonObject{{"status", account.applyStatus}});
    });
    server.get("anchor/live_user.startlive", std::bind_front(startLive, std::ref(sandbox)));
    server.get("anchor/live_user.stoplive", std::bind_front(stopLive, std::ref(sandbox)));
    server.get("anchor/live_user.stoptrylive", std::bind_front(stopLive, std::ref(sandbox)));
    server.get("anchor/live_user.pauselive", [&world](const Request& request) {
        anchorOf(world, request);
        return ok();
    });
    server.post("anchor/live_user.editinfo", [&world](const Request& request) {
        Room& room = world.room(anchorOf(world, request).roomId);
        room.title = request.required("title");
        return ok();
    });
    server.get("anchor/data.location", [&world](const Request& request) {
        anchorOf(world, request);
        request.required("city");
        return ok();
    });
}

}  // namespace sandbox
