#include "sandbox/routes/Routes.h"

namespace sandbox {

void addLaunchRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    server.get("static/v2.1/appstatus.json", [&world = sandbox.world](const Request&) {
        return ok(QJsonObject{{"status", world.isReviewed ? 1 : 0}});
    });
    server.post("touch/apps.version", [](const Request& request) {
        return ok(QJsonObject{{"version", request.required("version")}, {"build", "1"}});
    });
    server.post("static/v2.1/theme/6.json", [](const Request&) { return ok(); });
    server.post("user/push.switch", [&world = sandbox.world](const Request& request) {
        world.user(request);
        request.required("clientId");
        return ok();
    });
}

}  // namespace sandbox
