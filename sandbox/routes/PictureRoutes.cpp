#include "sandbox/Artwork.h"
#include "sandbox/routes/Routes.h"

#include <QPainter>

namespace sandbox {
namespace {

void drawPortrait(QPainter& painter, const QRectF& area, int uid) {
    drawStage(painter, area, uid);
    drawEmoji(painter, faceOf(uid), area.center(), area.height() * (area.height() > 200 ? 0.46 : 0.68));
}

Response cover(const World& world, const Request& request) {
    const int seed = request.capture(0);
    const auto room = std::ranges::find(world.rooms, seed, &Room::id);
    return pictureResponse({480, 270}, [&](QPainter& painter, const QRectF& area) {
        if (room != world.rooms.end() && room->portrait)
            return drawPortrait(painter, area, room->anchorUid);
        drawLandscape(painter, area, seed);
        if (room != world.rooms.end())
            drawEmoji(painter, world.game(room->gameId).emoji,
                      {area.width() * (0.3 + 0.2 * (seed % 3)), area.height() * 0.5}, area.height() * 0.36);
    });
}

/// The name is "uid_name.jpg", with or without a size such as "-medium". The large one, "-sbig", is the
/// room's cover, which an anchor may not have.
Response avatar(const World& world, const Request& request) {
    const QString name = request.captures.last();
    if (const auto cover = world.uploads.constFind(request.path); cover != world.uploads.cend())
        return {.body = *cover, .contentType = "image/jpeg"};
    const auto owner = std::ranges::find(world.accounts, name.section('_', 0, 0).toInt(), &Account::uid);
    if (name.endsWith("-sbig") && owner != world.accounts.end() && !owner->hasCover)
        return {.contentType = "text/plain", .status = 404};
    if (const auto upload = world.uploads.constFind(request.path.section('-', 0, 0));
        upload != world.uploads.cend())
        return {.body = *upload, .contentType = "image/jpeg"};
    const int side = name.endsWith("-sbig") ? 400 : 160;
    return pictureResponse({side, side}, [&](QPainter& painter, const QRectF& area) {
        drawPortrait(painter, area, name.section('_', 0, 0).toInt());
    });
}

Response emojiIcon(const QString& emoji) {
    return pictureResponse(
        {136, 136},
        [&](QPainter& painter, const QRectF& area) {
            drawEmoji(painter, emoji, area.center(), area.width());
        },
        true);
}

Response icon(const Request& request) {
    return emojiIcon(QString::fromUtf8(QByteArray::fromHex(request.captures[0].toLatin1())));
}

}  // namespace

void addPictureRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    server.get("pictures/cover/{}.jpg", std::bind_front(cover, std::cref(sandbox.world)));
    server.get("pictures/icon/{}.png", icon);
    // The client's own stand-in for a female anchor's gift of type 5 points at the platform's uploads.
    server.get("uploads/2016/10/giftmicon-2016101015385131802.png",
               [](const Request&) { return emojiIcon("👨"); });
    server.get("avatars/{}/{}/{}", std::bind_front(avatar, std::cref(sandbox.world)));
    // The folder that viewer lists point into.
    server.get("avatar/{}/{}/{}", std::bind_front(avatar, std::cref(sandbox.world)));
}

}  // namespace sandbox
