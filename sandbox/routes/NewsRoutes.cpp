#include "sandbox/Artwork.h"
#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

/// The list files end after this many items of each kind, so that a list has two pages and a part.
constexpr int kItemsOfEachKind = 45;
/// The first id of the generated announcements; those below are written out in full.
constexpr int kFirstGenerated = 1000;
/// Wider than any phone, so that the page has to fit it.
constexpr QSize kWidePicture{800, 400};

struct Announcement {
    int id;
    const char* kind;
    QString title;
    QString dateline;
    QString brief;
    QString content;
    bool hot = false;
};

/// When the world began, `daysBefore` days earlier, at that time of day.
QString datelineOf(const World& world, int daysBefore, const QTime& time) {
    return QDateTime(world.started.date().addDays(-daysBefore), time).toString("yyyy-MM-dd HH:mm");
}

QList<Announcement> writtenOut(const World& world) {
    const DemoActivity& challenge = *std::ranges::find(demoActivities(), kRoomActivity, &DemoActivity::id);
    const auto day = [](const QDate& date) { return date.toString("M 月 d 日"); };
    return {
        {57, "active", "主播挑战赛 & 人气冲榜 <新赛季>", datelineOf(world, 0, {10, 0}),
         "签到 7 天送限定座驾，冲榜前十的主播登上首页推荐位。",
         QString("<p>活动时间：%2至%3。</p>"
                 "<p><img src=\"%1/pictures/news/57.jpg\" alt=\"主播挑战赛\"></p>"
                 "<p>每日签到领好礼，连续签到 7 天送限定座驾「冲浪板」与 500 金豆。</p>"
                 "<p><a id=\"rules\" href=\"%1/act/rules.html\">查看详细规则</a></p>")
             .arg(world.baseUrl, day(world.started.date()), day(challenge.lastDay(world))),
         true},
        {320, "notice", "全站等级说明", datelineOf(world, 40, {9, 30}), "白银等级起可在直播间燃放烟花。",
         "<p>全站等级由观看、发言与送礼累积的经验决定。</p>"
         "<p>青铜 → 白银 → 黄金 → 铂金 → 钻石，白银等级起可在直播间燃放烟花，等级越高，烟花越绚丽。</p>"},
        {630, "notice", "凡娘表情包解锁指南", datelineOf(world, 88, {18, 0}),
         "在直播间玩游戏，解锁 15 个凡娘表情。",
         "<p>在直播间的更多面板中玩小游戏，即可逐个解锁凡娘表情。</p>"},
        // Its address is the site's own page, which the lists leave out.
        {58, "news", "洛凡直播网页版全新改版", datelineOf(world, 5, {12, 0}), "网页版首页焕新。",
         "<p>网页版首页焕新。</p>"},
    };
}

const QStringList kKinds{"notice", "active", "news", "interview"};
const QStringList kTopics{"版本更新公告", "周末狂欢夜", "新人主播访谈", "平台规范更新", "春季赛事预告"};

Announcement generated(const World& world, int id) {
    constexpr int fortnight = 14;
    const int number = id - kFirstGenerated;
    const QString kind = kKinds[number % kKinds.size()];
    return {id,
            nullptr,
            QString("%1 第%2期").arg(kTopics[number % kTopics.size()]).arg(number + 1),
            datelineOf(world, 1 + number % fortnight, {20, 0}),
            "平台官方消息。",
            "<p>感谢大家一直以来的支持。</p>",
            number % 7 == 0};
}

QString kindOf(const Announcement& news) {
    return news.kind ? QString(news.kind) : kKinds[(news.id - kFirstGenerated) % kKinds.size()];
}

QJsonObject detailJson(const Announcement& news) {
    return {{"id", news.id},
            {"title", news.title},
            {"dateline", news.dateline},
            {"brief", news.brief},
            {"content", news.content}};
}

std::optional<Announcement> announcementOf(const World& world, int id) {
    const QList<Announcement> written = writtenOut(world);
    for (const Announcement& news : written) {
        if (news.id == id)
            return news;
    }
    if (id >= kFirstGenerated && id < kFirstGenerated + kItemsOfEachKind * kKinds.size())
        return generated(world, id);
    return std::nullopt;
}

/// The announcements of a kind, the newest first; "all" has them all.
QList<Announcement> listOf(const World& world, const QString& kind) {
    QList<Announcement> list;
    for (const Announcement& news : writtenOut(world)) {
        if (kind == "all" || kindOf(news) == kind)
            list.append(news);
    }
    for (int id = kFirstGenerated; id < kFirstGenerated + kItemsOfEachKind * kKinds.size(); ++id) {
        const Announcement news = generated(world, id);
        if (kind == "all" || kindOf(news) == kind)
            list.append(news);
    }
    return list;
}

}  // namespace

void addNewsRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    const World& world = sandbox.world;
    server.get("static/v2.1/news/detail/{}.json", [&world](const Request& request) {
        const std::optional<Announcement> news = announcementOf(world, request.capture(0));
        // A deleted announcement is a success without data.
        return news ? ok(detailJson(*news)) : ok(QJsonValue::Null);
    });
    server.get("static/v2.1/news/list/{}/{}/{}.json", [&world](const Request& request) {
        const QList<Announcement> list = listOf(world, request.captures[0]);
        const int perPage = std::max(1, request.capture(1));
        const int page = std::max(1, request.capture(2));
        QJsonArray items;
        for (qsizetype at = qsizetype(page - 1) * perPage;
             at < std::min(list.size(), qsizetype(page) * perPage); ++at) {
            const Announcement& news = list[at];
            const QString address = news.id == 58 ? world.baseUrl + "/news/58.html" : QString();
            items.append(QJsonObject{{"id", QString::number(news.id)},
                                     {"title", news.title},
                                     {"tag", news.hot ? "hot" : ""},
                                     {"url", address}});
        }
        return ok(QJsonObject{{"cnt", list.size()}, {"news", items}});
    });
    server.get("pictures/news/{}.jpg", [](const Request& request) {
        return pictureResponse(kWidePicture,
                               [seed = request.capture(0)](QPainter& painter, const QRectF& area) {
                                   drawLandscape(painter, area, seed);
                               });
    });
}

}  // namespace sandbox
