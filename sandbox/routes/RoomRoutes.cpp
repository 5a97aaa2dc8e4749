#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr qint64 kDay = 24 * 60 * 60;
constexpr int kCoinsForSigning = 10;
/// A viewer's free slot-machine chance: one at hand, the first earned one after ten minutes of watching.
constexpr int kChancesAtHand = 1;
constexpr int kFirstChanceWait = 600;

/// Whether the rooms hold their activity, whose banner a room shows over its chat.
struct RoomActivityList {
    bool shown = true;
};

/// The room's activities: one for every room, the anchors' challenge, whose banner is one of the sandbox's
/// pages.
Response activitiesOf(World& world, const RoomActivityList& list, const Request& request) {
    QJsonArray activities;
    const Room& room = world.room(request.capture(0));
    if (list.shown) {
        activities.append(QJsonObject{{"id", QString::number(kRoomActivity)},
                                      {"title", "主播挑战赛"},
                                      {"url", world.baseUrl + "/act/banner.html"},
                                      {"channelId", QString::number(room.gameId)}});
    }
    return ok(activities);
}

/// Who has done the fans sign-in of the day, by room.
struct FanSigns {
    QHash<int, QSet<int>> signedIn;
};

QJsonObject recordingJson(const World& world, const Room& room, int number, qint64 now) {
    return {
        {"spic", world.coverUrl(room.id * 10 + number)},
        {"title", QString("%1 · 精彩回放 %2").arg(room.title).arg(number)},
        {"addTime", QString::number(now - number * kDay)},
        {"playCnt", QString::number(1000 + room.id * 37 % 900 * number)},
        {"flashvars", QJsonObject{{"VideoUrl", world.baseUrl + "/video"},
                                  {"VideoID", QString("%1_%2.mp4").arg(room.id).arg(number)}}},
    };
}

Response recordings(World& world, const Request& request) {
    const bool hot = request.captures.value(0) == "hot";
    const Room& room = world.roomOfAnchor(request.capture(1));
    const int perPage = std::max(1, request.capture(2));
    const int page = std::max(1, request.capture(3));
    QJsonArray list;
    const qint64 now = rovane::Clock::now().toSecsSinceEpoch();
    // The latest are the newest first; the hot ones are the same recordings, the most played first.
    for (int index = (page - 1) * perPage; index < std::min(page * perPage, room.recordings); ++index) {
        const int number = hot ? room.recordings - index : index + 1;
        list.append(recordingJson(world, room, number, now));
    }
    return ok(QJsonObject{{"videos", list}, {"cnt", room.recordings}});
}

/// The most generous viewers of a room, the most generous first; the week's are fewer than all time's.
QJsonArray fansOf(const World& world, const Room& room, int count, qint64 topScore) {
    static const QStringList names{"快乐小熊",   "路过的风", "一只老王", "元气橘猫", "爱笑的企鹅", "夜猫子",
                                   "路过的咸鱼", "小鱼干",   "阿光",     "晚风",     "团子",       "大白"};
    QJsonArray fans;
    for (int place = 0; place < std::min(count, int(names.size())); ++place) {
        const int uid = 800'000 + (room.id * 7 + place) % 97;
        fans.append(QJsonObject{{"uid", QString::number(uid)},
                                {"nickname", names[(room.id + place) % names.size()]},
                                {"avatar", world.avatarUrl(uid)},
                                {"score", topScore / (place + 1)},
                                {"level", 12 - place}});
    }
    return fans;
}

}  // namespace

void addRoomRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    auto& signs = sandbox.part<FanSigns>();
    server.get("static/v2.1/room/{}.json", [&world](const Request& request) {
        return ok(world.infoJson(world.room(request.capture(0))));
    });
    server.get("static/v2.1/room/fansweekrank/{}/{}.json", [&world](const Request& request) {
        const Room& room = world.room(request.capture(0));
        const int count = request.capture(1);
        return ok(QJsonObject{{"week", fansOf(world, room, std::min(count, 5), 52'000)},
                              {"total", fansOf(world, room, count, 880'000)}});
    });
    server.get("static/ads/mobile.room.top/{}-{}.json",
               std::bind_front(activitiesOf, std::ref(world), std::cref(sandbox.part<RoomActivityList>())));
    server.get("static/v2.1/video/{}/{}/{}/{}.json", std::bind_front(recordings, std::ref(world)));
    server.post("actives/signin/fans.status", [&world, &signs](const Request& request) {
        const Account& account = world.user(request);
        const Room& room = world.room(request.required("roomId").toInt());
        return signs.signedIn[room.id].contains(account.uid) ? refused("今天已经签到过了") : ok();
    });
    server.post("actives/lottery/info.6", [&world](const Request& request) {
        const Account& account = world.user(request);
        world.room(request.required("roomId").toInt());
        return ok(QJsonObject{{"chance", kChancesAtHand},
                              {"totalChance", 0},
                              {"lefttime", kFirstChanceWait},
                              {"roomChance", kChancesAtHand},
                              {"islogin", true},
                              {"bindMobile", !account.mobile.isEmpty()}});
    });
    server.post("actives/signin/fans.sign", [&world, &signs](const Request& request) {
        Account& account = world.user(request);
        const Room& room = world.room(request.required("roomId").toInt());
        if (!account.follows.contains(room.id))
            return refused("请先订阅主播", 2);
        if (signs.signedIn[room.id].contains(account.uid))
            return refused("您已在该房间签到过了~");
        signs.signedIn[room.id].insert(account.uid);
        account.coin += kCoinsForSigning;
        return ok(QJsonObject{{"coin", kCoinsForSigning}});
    });
}

void showRoomActivities(Sandbox& sandbox, bool shown) {
    sandbox.part<RoomActivityList>().shown = shown;
}

}  // namespace sandbox
