#include "sandbox/routes/Routes.h"

namespace sandbox {

void addRoomRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    sandbox.server.get("static/v2.1/room/{}.json", [&world](const Request& request) {
        return ok(world.infoJson(world.room(request.capture(0))));
    });
}

}  // namespace sandbox
