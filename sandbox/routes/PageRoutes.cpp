#include "sandbox/ChatServer.h"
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

const DemoActivity& activityOf(const Request& request) {
    const int id = request.has("id") ? request.value("id").toInt() : kNewcomersActivity;
    const auto& list = demoActivities();
    const auto found = std::ranges::find(list, id, &DemoActivity::id);
    if (found == list.end())
        throw Refusal{"活动不存在"};
    return *found;
}

/// An activity's page, with its own title and days.
Response activityPage(const World& world, const Request& request) {
    const DemoActivity& activity = activityOf(request);
    const auto day = [](const QDate& date) { return date.toString("M 月 d 日"); };
    QString text = QString::fromUtf8(file("activity.html", {}).body);
    text.replace("{{title}}", activity.title.toHtmlEscaped())
        .replace("{{id}}", QString::number(activity.id))
        .replace("{{from}}", day(world.started.date()))
        .replace("{{to}}", day(activity.lastDay(world)));
    return Response{.body = text.toUtf8(), .contentType = "text/html; charset=utf-8"};
}

/// What the viewers do on the activities' pages: the wishes that the rooms' banners send over the chat,
/// counted in each room, and the reminders they ask for.
class ActivityDesk {
public:
    explicit ActivityDesk(Sandbox& sandbox) : world_(sandbox.world), chat_(sandbox.part<ChatServer>()) {
        chat_.handleCommand(
            kWish, [this](const ChatSender& from, const QJsonObject& command) { wish(from, command); });
    }

    Response remind(const Request& request) {
        Account& account = world_.user(request);
        const DemoActivity& activity = activityOf(request);
        activityReminders_[account.uid].insert(activity.id);
        return ok(QJsonObject{}, QString("已开启提醒，「%1」有新动态时会通知你").arg(activity.title));
    }

private:
    static constexpr auto kWish = "JS_summerWish";
    static constexpr qsizetype kLongestWish = 20;

    /// Each wish goes back to the whole room with the room's count, and shows in its chat.
    void wish(const ChatSender& from, const QJsonObject& command) {
        const QString words = command["wish"].toString().trimmed().left(kLongestWish);
        const qint64 count = ++wishes_[from.roomId];
        chat_.push(from.roomId, {{"cmdid", kWish},
                                 {"roomid", from.roomId},
                                 {"name", from.nickname},
                                 {"wish", words},
                                 {"count", count}});
        chat_.sayFor(from, QString("为主播送上祝福「%1」，本场已收到 %2 份祝福")
                               .arg(words.isEmpty() ? "加油" : words)
                               .arg(count));
    }

    World& world_;
    ChatServer& chat_;
    QHash<int, qint64> wishes_;
    QHash<int, QSet<int>> activityReminders_;
};

}  // namespace

void addPageRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    server.get("act/bridge.js",
               [](const Request&) { return file("bridge.js", "text/javascript; charset=utf-8"); });
    server.get("act/style.css", [](const Request&) { return file("style.css", "text/css; charset=utf-8"); });
    World& world = sandbox.world;
    server.get("act/activity.html",
               [&world](const Request& request) { return activityPage(world, request); });
    ActivityDesk& desk = sandbox.part<ActivityDesk>();
    server.post("act/remind.set", [&desk](const Request& request) { return desk.remind(request); });
    server.get("act/rules.html", page("rules.html"));
    server.get("act/popup.html", page("popup.html"));
    // The game room's two: the strip over its chat, and the page of its activity tab.
    server.get("act/banner.html", page("banner.html"));
    server.get("act/appBase/html/room_active_new.html", page("room_active.html"));
    server.get("nativetom/h/agreement.html", page("agreement.html"));
    // The notice that the recharge page links to.
    server.get("view/attention.html", page("attention.html"));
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
