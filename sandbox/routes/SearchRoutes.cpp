#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int kPageSize = 20;
/// What the combined search shows of rooms and videos; the pages of one kind have the rest.
constexpr int kUnionShown = 6;
constexpr int kSuggestions = 10;
constexpr int kHotWords = 12;
/// Every room has this many recordings that a search finds; the first ones of its anchor's.
constexpr int kVideosPerRoom = 3;
/// The search's mark of a live room, which is not the lists' one.
constexpr int kSearchLive = 1;
/// A fragment that this many rooms match is suggested as a query of its own.
constexpr int kPopularFragment = 4;

bool contains(const QString& text, const QString& keyword) {
    return !keyword.isEmpty() && text.contains(keyword, Qt::CaseInsensitive);
}

/// The text with each match of the keyword wrapped as the search service marks it.
QString marked(const QString& text, const QString& keyword) {
    if (keyword.isEmpty())
        return text;
    QString result;
    qsizetype copied = 0;
    for (qsizetype found = 0; (found = text.indexOf(keyword, copied, Qt::CaseInsensitive)) >= 0;
         copied = found + keyword.size())
        result += text.mid(copied, found - copied) + "<em>" + text.mid(found, keyword.size()) + "</em>";
    return result + text.mid(copied);
}

QString keywordOf(const Request& request) {
    return request.value("q").trimmed();
}

std::vector<const Room*> roomsWhere(const World& world, const std::function<bool(const Room&)>& wanted) {
    std::vector<const Room*> rooms;
    for (const Room& room : world.rooms) {
        if (wanted(room))
            rooms.push_back(&room);
    }
    std::ranges::stable_sort(rooms, std::greater(), &Room::online);
    return rooms;
}

/// One room of each anchor name, as the platform's rankings know them.
std::vector<const Room*> distinctNames(std::vector<const Room*> rooms) {
    QSet<QString> seen;
    std::erase_if(rooms, [&seen](const Room* room) {
        const bool repeated = seen.contains(room->nickname);
        seen.insert(room->nickname);
        return repeated;
    });
    return rooms;
}

std::vector<const Room*> anchorsFor(const World& world, const QString& keyword) {
    return roomsWhere(world, [&](const Room& room) { return contains(room.nickname, keyword); });
}

std::vector<const Room*> roomsFor(const World& world, const QString& keyword) {
    return roomsWhere(world, [&](const Room& room) {
        return room.status == Room::Live &&
               (contains(room.nickname, keyword) || contains(room.title, keyword) ||
                contains(world.game(room.gameId).name, keyword));
    });
}

struct Video {
    const Room* room;
    int number;
};

std::vector<Video> videosFor(const World& world, const QString& keyword) {
    std::vector<Video> videos;
    for (const Room* room : roomsWhere(world, [&](const Room& room) {
             return contains(room.nickname, keyword) || contains(room.title, keyword);
         })) {
        for (int number = 1; number <= std::min(kVideosPerRoom, room->recordings); ++number)
            videos.push_back({room, number});
    }
    return videos;
}

QJsonObject hitJson(const World& world, const Room& room, const QString& keyword) {
    return {
        {"id", QString::number(room.anchorUid)},
        {"roomId", QString::number(room.id)},
        {"uid", QString::number(room.anchorUid)},
        {"nickName", marked(room.nickname, keyword)},
        {"title", marked(room.title, keyword)},
        {"avatar", world.avatarUrl(room.anchorUid)},
        {"gender", room.gender},
        {"spic", world.coverUrl(room.id)},
        {"bpic", world.coverUrl(room.id)},
        {"status", room.status == Room::Live ? kSearchLive : 0},
        {"verScr", room.portrait},
        {"liveId", room.videoId()},
        {"gameId", QString::number(room.gameId)},
        {"gameName", world.game(room.gameId).name},
        {"online", QString::number(room.status == Room::Live ? room.online : 0)},
        {"follows", QString::number(room.follows)},
        {"url", QString("/%1").arg(room.id)},
    };
}

QJsonObject videoJson(const World& world, const Video& video, const QString& keyword) {
    const Room& room = *video.room;
    return {
        {"videoId", QString("%1_%2").arg(room.id).arg(video.number)},
        {"uid", QString::number(room.anchorUid)},
        {"avatar", world.avatarUrl(room.anchorUid)},
        {"gender", room.gender},
        {"nickName", marked(room.nickname, keyword)},
        {"title", marked(QString("%1 · 精彩回放 %2").arg(room.title).arg(video.number), keyword)},
        {"gameId", QString::number(room.gameId)},
        {"gameName", world.game(room.gameId).name},
        {"spic", world.coverUrl(room.id * 10 + video.number)},
        {"videoUrl", QString("%1/video/%2_%3.mp4").arg(world.baseUrl).arg(room.id).arg(video.number)},
        {"playCnt", QString::number(1000 + room.id * 37 % 900 * video.number * 17)},
        {"duration", "00:01:00"},
    };
}

template <class Items, class ToJson>
QJsonArray firstOf(const Items& items, int count, ToJson toJson) {
    return pageOf(items, count, 1, toJson);
}

}  // namespace

void addSearchRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    const auto hit = [&world](const QString& keyword) {
        return [&world, keyword](const Room* room) { return hitJson(world, *room, keyword); };
    };
    const auto video = [&world](const QString& keyword) {
        return [&world, keyword](const Video& found) { return videoJson(world, found, keyword); };
    };
    const auto page = [](const Request& request) { return std::max(1, request.value("page").toInt()); };
    const auto size = [](const Request& request) {
        return std::clamp(request.value("num").toInt(), 1, kPageSize);
    };

    server.get("zsearch/suggest", [&world](const Request& request) {
        const QString keyword = keywordOf(request);
        QStringList completions;
        if (rovane::countOf(roomsFor(world, keyword)) >= kPopularFragment)
            completions << keyword;
        for (const Room& room : world.rooms) {
            for (const QString& text : {room.nickname, world.game(room.gameId).name}) {
                if (contains(text, keyword) && !completions.contains(text) &&
                    completions.size() < kSuggestions)
                    completions << text;
            }
        }
        return ok(QJsonArray::fromStringList(completions));
    });
    server.get("zsearch/union", [&world, hit, video](const Request& request) {
        const QString keyword = keywordOf(request);
        return ok(QJsonObject{
            {"anchors", firstOf(anchorsFor(world, keyword), kPageSize, hit(keyword))},
            {"rooms", firstOf(roomsFor(world, keyword), kUnionShown, hit(keyword))},
            {"videos", firstOf(videosFor(world, keyword), kUnionShown, video(keyword))},
        });
    });
    server.get("zsearch/anchor", [&world, hit, page, size](const Request& request) {
        const QString keyword = keywordOf(request);
        return ok(QJsonObject{
            {"anchors", pageOf(anchorsFor(world, keyword), size(request), page(request), hit(keyword))}});
    });
    server.get("zsearch/room", [&world, hit, page, size](const Request& request) {
        const QString keyword = keywordOf(request);
        return ok(QJsonObject{
            {"rooms", pageOf(roomsFor(world, keyword), size(request), page(request), hit(keyword))}});
    });
    server.get("zsearch/video", [&world, video, page, size](const Request& request) {
        const QString keyword = keywordOf(request);
        return ok(QJsonObject{
            {"videos", pageOf(videosFor(world, keyword), size(request), page(request), video(keyword))}});
    });
    server.get("touch/search/v2.1/hotwords.json", [&world](const Request&) {
        QJsonArray words;
        for (const Room* room :
             distinctNames(roomsWhere(world, [](const Room& room) { return room.status == Room::Live; }))) {
            if (words.size() < kHotWords)
                words.append(QJsonObject{{"hotWord", room->nickname}});
        }
        return ok(words);
    });
    server.get("touch/v2.1/search.tags_recommend", [&world, hit, video](const Request& request) {
        const int limit = std::max(1, request.value("limit").toInt());
        const auto live =
            distinctNames(roomsWhere(world, [](const Room& room) { return room.status == Room::Live; }));
        std::vector<Video> videos;
        for (const Room* room : live)
            videos.push_back({room, 1});
        return ok(QJsonObject{{"recomRooms", firstOf(live, limit, hit({}))},
                              {"recomVideos", firstOf(videos, limit, video({}))}});
    });
}

}  // namespace sandbox
