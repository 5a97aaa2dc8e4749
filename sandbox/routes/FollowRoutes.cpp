#include "sandbox/routes/Routes.h"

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

}  // namespace

void addFollowRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    const auto world = std::ref(sandbox.world);
    server.post("user/follow", std::bind_front(setFollowing, world, true));
    server.post("user/follow.unfollow", std::bind_front(setFollowing, world, false));
    server.post("user/subcribe_new", std::bind_front(setReminder, world));
    server.get("user/record.watch", std::bind_front(recordWatch, world));
}

}  // namespace sandbox
