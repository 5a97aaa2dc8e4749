#include "sandbox/routes/Routes.h"

#include <QFile>

namespace sandbox {
namespace {

constexpr auto kCustomerServiceKey = "3e8a0c6f92d14b7e05a9c3f8e61d2b47";

Response file(const QString& name, const QString& contentType) {
    QFile page(":/sandbox/pages/" + name);
    page.open(QIODevice::ReadOnly);
    return Response{.body = page.readAll(), .contentType = contentType};
}

Server::Handler page(const QString& name) {
    return [name](const Request&) { return file(name, "text/html; charset=utf-8"); };
}

}  // namespace

void addPageRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    server.get("act/bridge.js",
               [](const Request&) { return file("bridge.js", "text/javascript; charset=utf-8"); });
    server.get("act/style.css", [](const Request&) { return file("style.css", "text/css; charset=utf-8"); });
    server.get("act/activity.html", page("activity.html"));
    server.get("act/rules.html", page("rules.html"));
    server.get("act/popup.html", page("popup.html"));
    // The game room's two: the strip over its chat, and the page of its activity tab.
    server.get("act/banner.html", page("banner.html"));
    server.get("act/appBase/html/room_active_new.html", page("room_active.html"));
    server.get("nativetom/h/agreement.html", page("agreement.html"));
    // The partner game's gift packs, one page for each edition.
    server.get("act/sgs/h/index.html", page("partner_rules.html"));
    server.get("act/sgs/h/index2.html", page("partner_rules.html"));
    // The chat of the customer-service service serves the platform's own account only.
    server.get("kefu/chat.html", [](const Request& request) {
        if (request.value("ent") != kCustomerServiceKey)
            return Response{
                .body = "企业账号无效", .contentType = "text/plain; charset=utf-8", .status = 403};
        return file("service.html", "text/html; charset=utf-8");
    });
    sandbox.clientSettings["customerServiceUrl"] = sandbox.world.baseUrl + "/kefu/chat.html";
}

}  // namespace sandbox
