#include "sandbox/routes/Routes.h"

#include <ranges>

namespace sandbox {
namespace {

Response setFollowing(World& world, bool following, const Request& request) {
    Account& account = world.user(request);
    Room& room = world.roomOfAnchor(request.required("uid").toInt());
    if (account.follows.contains(room.id) == following)
        return ok();
    room.follows += following ? 1 : -1;
    if (following) {
        account.follows.append(room.id);
    } else {
        account.follows.removeOne(room.id);
        account.reminders.remove(room.id);
    }
    return ok();
}

Response setReminder(World& world, const Request& request) {
    Account& account = world.user(request);
    const int roomId = world.room(request.required("roomid").toInt()).id;
    if (request.required("action") == "1")
        account.reminders.insert(roomId);
    else
        account.reminders.remove(roomId);
    return ok();
}

Response recordWatch(World& world, const Request& request) {
    std::deque<WatchRecord>& watched = world.user(request).watched;
    const int roomId = world.room(request.required("id").toInt()).id;
    const int id = watched.empty() ? 1 : watched.front().id + 1;
    std::erase_if(watched, [roomId](const WatchRecord& record) { return record.roomId == roomId; });
    watched.push_front({id, roomId, rovane::Clock::now().toSecsSinceEpoch()});
    return ok();
}

QString recordIdOf(const WatchRecord& record) {
    return QString("%1-%2").arg(record.time).arg(record.id);
}

/// By record id, as the client sends the ids back when it clears some of them.
Response watchList(World& world, const Request& request) {
    const Account& account = world.user(request);
    const int wanted = request.value("nums").toInt();
    QJsonObject records;
    const auto shown = std::min<std::size_t>(account.watched.size(), std::max(wanted, 0));
    for (std::size_t index = 0; index < shown; ++index) {
        const WatchRecord& record = account.watched[index];
        QJsonObject item = world.itemJson(world.room(record.roomId));
        item["recordId"] = recordIdOf(record);
        records[recordIdOf(record)] = item;
    }
    return ok(records);
}

Response cleanWatchList(World& world, const Request& request) {
    std::deque<WatchRecord>& watched = world.user(request).watched;
    if (!request.has("id")) {
        watched.clear();
        return ok();
    }
    const QStringList ids = request.required("id").split(',');
    std::erase_if(watched, [&](const WatchRecord& record) { return ids.contains(recordIdOf(record)); });
    return ok();
}

QJsonArray followedRooms(const World& world, const Account& account) {
    QJsonArray rooms;
    for (const int roomId : account.follows)
        rooms.append(world.itemJson(*std::ranges::find(world.rooms, roomId, &Room::id)));
    return rooms;
}

/// With the state of each live reminder.
Response followPage(World& world, const Request& request) {
    const Account& account = world.user(request);
    QJsonArray rooms;
    for (const QJsonValue& room : followedRooms(world, account)) {
        QJsonObject item = room.toObject();
        item["notify"] = account.reminders.contains(item["id"].toString().toInt()) ? 1 : 0;
        rooms.append(item);
    }
    const int page = std::max(request.required("page").toInt(), 1);
    const QJsonArray list = pageOf(rooms, request.required("nums").toInt(), page, std::identity());
    return ok(QJsonObject{{"list", list}, {"total", rooms.size()}});
}

}  // namespace

void addFollowRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    const auto world = std::ref(sandbox.world);
    server.post("user/follow", std::bind_front(setFollowing, world, true));
    server.post("user/follow.unfollow", std::bind_front(setFollowing, world, false));
    server.post("user/subcribe_new", std::bind_front(setReminder, world));
    server.get("user/record.watch", std::bind_front(recordWatch, world));
    server.get("user/record.watch_list", std::bind_front(watchList, world));
    server.get("user/record.watch_clean", std::bind_front(cleanWatchList, world));
    server.get("user/follow.listall", [world](const Request& request) {
        return ok(followedRooms(world, world.get().user(request)));
    });
    server.get("user/follow.listsbypage", std::bind_front(followPage, world));
}

}  // namespace sandbox
