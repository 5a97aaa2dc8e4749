#include "sandbox/Artwork.h"
#include "sandbox/DemoData.h"
#include "sandbox/routes/Routes.h"

#include <QPainter>

namespace sandbox {
namespace {

constexpr qint64 kHour = 3600;
/// The rank page lists the most followed anchors, so many of them.
constexpr std::size_t kRankedAnchors = 20;

/// The mobile-live channel of the client's production settings, and the groups of games.
struct ChannelGroup {
    QString id;
    QList<int> games;
};

const std::vector<ChannelGroup>& channelGroups() {
    static const std::vector<ChannelGroup> groups{
        {"116", {kEntertainmentGame}}, {"301", {6, 21}}, {"302", {45, 28, 49}}, {"303", {13}}};
    return groups;
}

using StartRule = QDateTime (*)(const QDateTime& now);

/// The first `time` of day that is still ahead, `days` days from today at the earliest.
QDateTime nextAt(const QDateTime& now, int days, QTime time) {
    const QDateTime local = now.toLocalTime();
    QDateTime start(local.date().addDays(days), time);
    return start > local ? start : start.addDays(1);
}

/// Ten in the evening of the coming New Year's Eve.
QDateTime newYearsEve(const QDateTime& now) {
    const QDateTime local = now.toLocalTime();
    const QDateTime thisYear(QDate(local.date().year(), 12, 31), QTime(22, 0));
    return thisYear > local ? thisYear : thisYear.addYears(1);
}

struct Programme {
    int id;
    QString title;
    QString description;
    /// Programmes start at the times a schedule would give them, seen from the present.
    StartRule start;
    qint64 lasts;
    int roomId;
    int subscriptions;
};

/// What the home tab knows beyond the world: the programmes and their reservations.
struct HomeState {
    std::vector<Programme> programmes{
        {1, "峡谷之巅秋季赛 · 半决赛", "两支老牌强队正面交锋，北风解说全程陪你看。",
         [](const QDateTime& now) { return now.addSecs(-kHour / 2); }, 3 * kHour, 103, 12840},
        {2, "星秀周末音乐会", "乐队、弦乐与合唱，一晚听遍三种现场。",
         [](const QDateTime& now) {
             return nextAt(now, 0, {20, 30});
         },
         2 * kHour, 154, 15},
        {3, "方块世界建筑大赛决赛", "十位建筑师同场竞技，江南水乡能否夺冠？",
         [](const QDateTime& now) {
             return nextAt(now, 1, {19, 0});
         },
         3 * kHour, 120, 3420},
        {4, "深夜电台：说说心里话", "阿茶的深夜电台第一百期，读你的来信。",
         [](const QDateTime& now) {
             return nextAt(now, 6, {23, 0});
         },
         kHour, 144, 0},
        {5, "新年倒数特别节目", "主播们陪你一起跨年，零点送出新年礼物。", newYearsEve, 4 * kHour, 160, 988},
    };
    /// The offset of the first room of the hot section, which each swap moves on.
    int hotStart = 0;
};

/// The live rooms, most watched first.
std::vector<const Room*> liveRooms(const World& world, const std::function<bool(const Room&)>& wanted) {
    std::vector<const Room*> rooms;
    for (const Room& room : world.rooms) {
        if (room.status != Room::Warned && wanted(room))
            rooms.push_back(&room);
    }
    std::ranges::stable_sort(rooms, std::greater{},
                             [](const Room* room) { return room->status == Room::Live ? room->online : -1; });
    return rooms;
}

QJsonArray itemsOf(const World& world, const std::vector<const Room*>& rooms, qsizetype from = 0,
                   qsizetype count = -1) {
    QJsonArray items;
    for (qsizetype index = from; index < qsizetype(rooms.size()) && (count < 0 || index < from + count);
         ++index)
        items.append(world.itemJson(*rooms[index]));
    return items;
}

Response roomsPage(const World& world, const std::vector<const Room*>& rooms, const Request& request) {
    const int pageSize = request.capture(int(request.captures.size()) - 2);
    const int page = request.capture(int(request.captures.size()) - 1);
    return ok(QJsonObject{{"cnt", int(rooms.size())},
                          {"rooms", pageOf(rooms, pageSize, page,
                                           [&world](const Room* room) { return world.itemJson(*room); })}});
}

QList<int> gamesOfChannels(const QString& ids) {
    QList<int> games;
    for (const QString& id : ids.split(',')) {
        const auto group = std::ranges::find(channelGroups(), id, &ChannelGroup::id);
        if (group != channelGroups().end())
            games += group->games;
    }
    return games;
}

QJsonObject section(const World& world, const QString& title, const QString& emoji, const QJsonArray& rooms,
                    const QString& gameIds = "", const QString& channelIds = "") {
    return {{"title", title},     {"icon", world.iconUrl(emoji)},
            {"gameIds", gameIds}, {"channelIds", channelIds},
            {"lists", rooms},     {"nums", rooms.size()}};
}

QString idsText(const QStringList& ids) {
    return "[\"" + ids.join("\",\"") + "\"]";
}

QJsonArray recommendSections(const World& world, const HomeState& state) {
    const auto all = liveRooms(world, [](const Room&) { return true; });
    QJsonArray sections;
    sections.append(section(world, "热门推荐", "🔥", itemsOf(world, all, state.hotStart, 4)));
    for (const Game& game : world.games) {
        const auto rooms = liveRooms(world, [&game](const Room& room) { return room.gameId == game.id; });
        sections.append(section(world, game.name, game.emoji, itemsOf(world, rooms, 0, 4),
                                idsText({QString::number(game.id)})));
    }
    const QList<int> arenaGames = gamesOfChannels("301");
    const auto arena = liveRooms(world, [&](const Room& room) { return arenaGames.contains(room.gameId); });
    sections.append(section(world, "竞技热榜", "🏆", itemsOf(world, arena, 4, 4), "", idsText({"301"})));
    // A section with one room, which the client leaves out.
    sections.append(section(world, "新人报到", "🌱", itemsOf(world, all, 20, 1)));
    return sections;
}

QJsonArray banners(World& world) {
    QJsonArray list;
    const auto bannerOf = [&](int seed, const QString& title, const QString& url, int roomId) {
        QJsonObject banner{{"title", title},
                           {"url", url},
                           {"bpic", QString("%1/pictures/banner/%2.jpg").arg(world.baseUrl).arg(seed)}};
        if (roomId) {
            banner["roomId"] = QString::number(roomId);
            banner["room"] = world.itemJson(world.room(roomId));
        }
        return banner;
    };
    list.append(bannerOf(1, "秋季赛半决赛 今晚开战", "", 103));
    list.append(bannerOf(2, "星秀剧场 周末音乐会", "", 154));
    list.append(bannerOf(3, "新人七日礼 签到领好礼",
                         QString("%1/act/activity.html?id=%2").arg(world.baseUrl).arg(kNewcomersActivity),
                         0));
    list.append(bannerOf(4, "百变娱乐 · 点歌台营业中", "", 140));
    list.append(bannerOf(5, "冲榜赛规则公告", "#gonggao#57", 0));
    // Without a picture: the client leaves it out.
    list.append(QJsonObject{{"title", "旧活动"}, {"url", "https://example.com/old"}});
    return list;
}

QJsonObject programmeJson(World& world, const Programme& programme, const QDateTime& now) {
    const qint64 start = programme.start(now).toSecsSinceEpoch();
    const Room& room = world.room(programme.roomId);
    return {
        {"id", QString::number(programme.id)},
        {"title", programme.title},
        {"desc", programme.description},
        {"pic", QString("%1/pictures/programme/%2.jpg").arg(world.baseUrl).arg(programme.id)},
        {"startTime", QString::number(start)},
        {"endTime", QString::number(start + programme.lasts)},
        {"subscription", QString::number(programme.subscriptions)},
        {"realSubscription", QString::number(programme.subscriptions)},
        {"roomId", QString::number(room.id)},
        {"gameId", QString::number(room.gameId)},
        {"status", "1"},
    };
}

/// A game's icon in the channel editor: its emoji on a round tile, as the fixed channels' pictures are.
QString channelIconUrl(const World& world, const QString& emoji) {
    return QString("%1/pictures/channel/%2.png").arg(world.baseUrl, emoji.toUtf8().toHex());
}

Response channelIcon(const Request& request) {
    const QString emoji = QString::fromUtf8(QByteArray::fromHex(request.captures[0].toLatin1()));
    static const std::array<QColor, 5> tints{QColor(255, 236, 222), QColor(225, 240, 253),
                                             QColor(228, 246, 232), QColor(243, 232, 252),
                                             QColor(255, 246, 214)};
    const QList<uint> codes = emoji.toUcs4();
    const QColor tint = tints[(codes.isEmpty() ? 0 : codes.front()) % tints.size()];
    return pictureResponse(
        {136, 136},
        [&](QPainter& painter, const QRectF& area) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(tint);
            painter.drawEllipse(area);
            drawEmoji(painter, emoji, area.center(), area.width() * 0.6);
        },
        true);
}

Response banner(const Request& request) {
    const int seed = request.capture(0);
    return pictureResponse({750, 300}, [seed](QPainter& painter, const QRectF& area) {
        drawLandscape(painter, area, seed * 7 + 3);
        static const QStringList marks{"🏆", "🎻", "🎁", "🎤", "✨"};
        drawEmoji(painter, marks[(seed - 1) % marks.size()], {area.width() * 0.78, area.height() * 0.45},
                  area.height() * 0.5);
    });
}

Response programmePicture(const Request& request) {
    const int seed = request.capture(0);
    return pictureResponse({750, 300}, [seed](QPainter& painter, const QRectF& area) {
        drawStage(painter, area, seed * 11 + 5);
        static const QStringList marks{"📺", "🏆", "🎻", "🧱", "📻", "🎆"};
        drawEmoji(painter, marks[seed % marks.size()], area.center(), area.height() * 0.45);
    });
}

void addChannelRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    server.get("static/v2.1/game.lists/app.json", [&world](const Request&) {
        QJsonArray games;
        for (const Game& game : world.games) {
            if (game.id != kEntertainmentGame && game.id != kFeaturedGame)
                games.append(QJsonObject{{"id", QString::number(game.id)},
                                         {"name", game.name},
                                         {"appIcon", channelIconUrl(world, game.emoji)}});
        }
        return ok(QJsonObject{{"games", games}});
    });
    server.get("static/v2.1/game/live/{}/{}/{}.json", [&world](const Request& request) {
        const int game = request.capture(0);
        return roomsPage(world, liveRooms(world, [game](const Room& room) { return room.gameId == game; }),
                         request);
    });
    server.get("static/v2.1/chan/live/{}/{}/{}.json", [&world](const Request& request) {
        const QList<int> games = gamesOfChannels(request.captures[0]);
        return roomsPage(world,
                         liveRooms(world, [&games](const Room& room) { return games.contains(room.gameId); }),
                         request);
    });
    server.get("static/v2.1/live/list/{}/{}.json", [&world](const Request& request) {
        return roomsPage(world, liveRooms(world, [](const Room&) { return true; }), request);
    });
}

void addRecommendRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    HomeState& state = sandbox.part<HomeState>();
    server.get("static/v2.2/live/index/recommend.json",
               [&world, &state](const Request&) { return ok(recommendSections(world, state)); });
    server.get("static/v2.1/index/banner/ios.json", [&world](const Request&) { return ok(banners(world)); });
    server.get("touch/v2.1/index/hot.json", [&world, &state](const Request& request) {
        const QStringList shown = request.value("roomIds").split(',', Qt::SkipEmptyParts);
        const auto all = liveRooms(
            world, [&shown](const Room& room) { return !shown.contains(QString::number(room.id)); });
        state.hotStart = (state.hotStart + 4) % std::max<qsizetype>(1, qsizetype(all.size()) - 4);
        QJsonObject rooms;
        for (const QJsonValue room : itemsOf(world, all, state.hotStart, 4))
            rooms[room["id"].toString()] = room;
        return ok(rooms);
    });
    server.get("static/v2.1/program/app.json", [&world, &state](const Request&) {
        const QDateTime now = rovane::Clock::now();
        QJsonArray list;
        for (const Programme& programme : state.programmes)
            list.append(programmeJson(world, programme, now));
        return ok(list);
    });
    server.get("public/program/subscribe", [&state](const Request& request) {
        const int id = request.required("id").toInt();
        const auto programme = std::ranges::find(state.programmes, id, &Programme::id);
        if (programme == state.programmes.end())
            throw Refusal{"节目不存在"};
        ++programme->subscriptions;
        return ok();
    });
    server.get("pictures/banner/{}.jpg", banner);
    server.get("pictures/channel/{}.png", channelIcon);
    server.get("pictures/programme/{}.jpg", programmePicture);
}

void addEntertainmentRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    const auto fun = [&world] {
        return liveRooms(world, [](const Room& room) { return room.gameId == kEntertainmentGame; });
    };
    server.get("static/v2.1/gamer/banner.json", [&world, fun](const Request&) {
        const auto rooms = fun();
        return ok(QJsonObject{{"banner", itemsOf(world, rooms, 0, 6)},
                              {"hotRoom", QJsonObject{{"rooms", itemsOf(world, rooms, 6, 4)}}}});
    });
    server.get("static/v2.1/live/gamer/recommend.json", [&world, fun](const Request&) {
        const auto rooms = fun();
        QJsonArray areas;
        // Three rooms, of which the client shows two.
        areas.append(section(world, "百变新秀", "⭐", itemsOf(world, rooms, 10, 3), "", "[]"));
        areas.append(section(world, "手机直播", "📱", itemsOf(world, rooms, 0, 4), "", idsText({"116"})));
        areas.append(section(world, "深夜陪伴", "🌙", itemsOf(world, rooms, 12, 2), "", "null"));
        return ok(areas);
    });
}

void addRankRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    sandbox.server.post("static/apps/rank.json", [&world](const Request&) {
        std::vector<const Room*> rooms = liveRooms(world, [](const Room&) { return true; });
        std::ranges::sort(rooms, std::greater{}, &Room::follows);
        QJsonArray anchors;
        rooms.resize(std::min<std::size_t>(rooms.size(), kRankedAnchors));
        for (const Room* room : rooms)
            anchors.append(QJsonObject{{"uid", QString::number(room->anchorUid)},
                                       {"nickname", room->nickname},
                                       {"avatar", world.avatarUrl(room->anchorUid)},
                                       {"roomId", QString::number(room->id)},
                                       {"detail", world.game(room->gameId).name},
                                       {"score", room->follows * 13}});
        static const QStringList titles{"国王", "公爵", "侯爵", "伯爵", "骑士"};
        QJsonArray spenders;
        for (int place = 0; place < 20; ++place) {
            const int uid = 7100 + place * 37;
            spenders.append(QJsonObject{{"uid", QString::number(uid)},
                                        {"nickname", viewerName(uid)},
                                        {"avatar", world.avatarUrl(uid)},
                                        {"detail", titles[std::min<qsizetype>(place / 4, titles.size() - 1)]},
                                        {"score", 2'400'000 / (place + 1) + 1700 * (20 - place)}});
        }
        return ok(QJsonObject{{"anchors", anchors}, {"spenders", spenders}});
    });
}

}  // namespace

void addHomeRoutes(Sandbox& sandbox) {
    addChannelRoutes(sandbox);
    addRecommendRoutes(sandbox);
    addEntertainmentRoutes(sandbox);
    addRankRoutes(sandbox);
}

}  // namespace sandbox
