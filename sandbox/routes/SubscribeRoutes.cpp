#include "sandbox/routes/Routes.h"

#include <ranges>

namespace sandbox {
namespace {

constexpr int kRecommendedEntertainers = 6;

QJsonArray liveRooms(const World& world, const std::function<bool(const Room&)>& wanted) {
    QJsonArray rooms;
    for (const Room& room : world.rooms) {
        if (room.status == Room::Live && wanted(room))
            rooms.append(world.itemJson(room));
    }
    return rooms;
}

/// The channel of phones holds the upright rooms.
Response channelPage(const World& world, const Request& request) {
    const QJsonArray rooms = liveRooms(world, [](const Room& room) { return room.portrait; });
    const int size = request.captures[1].toInt();
    const int page = std::max(request.captures[2].toInt(), 1);
    return ok(QJsonObject{{"rooms", pageOf(rooms, size, page, std::identity())}, {"total", rooms.size()}});
}

/// The entertainment rooms with the most viewers.
Response entertainmentBanner(const World& world) {
    QJsonArray rooms = liveRooms(world, [](const Room& room) { return room.gameId == kEntertainmentGame; });
    std::vector<QJsonValue> sorted(rooms.begin(), rooms.end());
    std::ranges::stable_sort(sorted, std::greater{},
                             [](const QJsonValue& room) { return room["online"].toString().toInt(); });
    QJsonArray banner;
    for (const QJsonValue& room : sorted | std::views::take(kRecommendedEntertainers))
        banner.append(room);
    return ok(QJsonObject{{"banner", banner}});
}

}  // namespace

void addSubscribeRoutes(Sandbox& sandbox) {
    const World& world = sandbox.world;
    sandbox.server.get("static/v2.1/chan/live/{}/{}/{}.json",
                       [&world](const Request& request) { return channelPage(world, request); });
    sandbox.server.get("static/v2.1/gamer/banner.json",
                       [&world](const Request&) { return entertainmentBanner(world); });
}

}  // namespace sandbox
