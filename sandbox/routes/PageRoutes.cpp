#include "sandbox/routes/Routes.h"

#include <QFile>

namespace sandbox {
namespace {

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
}

}  // namespace sandbox
