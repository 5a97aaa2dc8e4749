#include "Platform/Clock.h"
#include "sandbox/Artwork.h"
#include "sandbox/DemoData.h"
#include "sandbox/routes/Routes.h"

#include <QPainter>

namespace sandbox {
namespace {

constexpr auto kTimeFormat = "yyyy-MM-dd HH:mm:ss";

QString timeFromNow(rovane::Duration offset) {
    return rovane::Clock::now().addMSecs(offset.count()).toString(kTimeFormat);
}

QString launchPicture(const World& world, const QString& name) {
    return QString("%1/pictures/launch/%2.jpg").arg(world.baseUrl, name);
}

}  // namespace

void showLaunchAds(Sandbox& sandbox, bool shown) {
    World& world = sandbox.world;
    if (!shown) {
        world.launchAds = {};
        world.appActives = {};
        return;
    }
    using namespace std::chrono_literals;
    const QString start = timeFromNow(-24h);
    const QString end = timeFromNow(24h * 30);
    world.launchAds =
        QJsonArray{QJsonObject{{"id", "launch-weekend"},
                               {"pic", QJsonObject{{"mobile375x667", launchPicture(world, "ad-weekend")}}},
                               {"startTime", start},
                               {"endTime", end},
                               {"showTimes", 0},
                               {"url", QString("#roomid#%1").arg(kGameRoom)},
                               {"title", "周末巅峰赛"},
                               {"jumpType", 2}}};
    world.appActives = QJsonArray{QJsonObject{{"id", "active-summer"},
                                              {"pic", launchPicture(world, "active-summer")},
                                              {"title", "主播挑战赛"},
                                              {"jumpType", "2"},
                                              {"urlName", "国服第一打野"},
                                              {"url", QString::number(kGameRoom)},
                                              {"appInterval", "30"},
                                              {"startTime", start},
                                              {"endTime", end}}};
}

namespace {

/// A poster: the demo world's stage with the picture's title across it.
Response poster(const Request& request) {
    const QString name = request.captures[0];
    const bool isAd = name.startsWith("ad-");
    const QString title = isAd ? "周末巅峰赛\n今晚八点 不见不散" : "主播挑战赛\n点我进直播间";
    return pictureResponse(isAd ? QSize{750, 1334} : QSize{600, 870}, [&](QPainter& painter,
                                                                          const QRectF& area) {
        drawStage(painter, area, static_cast<int>(qHash(name) % 1000));
        drawEmoji(painter, isAd ? "🏆" : "🎉", {area.center().x(), area.height() * 0.38}, area.width() * 0.4);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(static_cast<int>(area.width() / 12));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(area.adjusted(0, area.height() * 0.6, 0, 0), Qt::AlignHCenter | Qt::AlignTop, title);
    });
}

}  // namespace

void addLaunchRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    server.get("static/v2.1/appstatus.json", [&world = sandbox.world](const Request&) {
        return ok(QJsonObject{{"status", world.isReviewed ? 1 : 0}});
    });
    server.post("touch/apps.version", [](const Request& request) {
        return ok(QJsonObject{{"version", request.required("version")}, {"build", "1"}});
    });
    showLaunchAds(sandbox, true);
    server.get("public/app/loadingad/1",
               [&world = sandbox.world](const Request&) { return ok(world.launchAds); });
    server.get("static/v2.1/ads/app.active/1/0/0.json",
               [&world = sandbox.world](const Request&) { return ok(world.appActives); });
    server.get("pictures/launch/{}.jpg", poster);
    server.post("static/v2.1/theme/6.json", [](const Request&) { return ok(); });
    server.post("user/push.switch", [&world = sandbox.world](const Request& request) {
        world.user(request);
        request.required("clientId");
        return ok();
    });
}

}  // namespace sandbox
