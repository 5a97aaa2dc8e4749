#include "Gift/Model/LikeCounter.h"

#include "Network/Barrage/BarrageTool.h"
#include "Platform/Random.h"

#include <QtNumeric>

#include <limits>

namespace rovane {
namespace {

constexpr qint64 kSlotsPerTm = 100;
constexpr qint64 kExtraSlots = 9;
/// The sent "t", which the client never reads back.
constexpr int kTagLimit = 10;

/// Stops at the ends of the range instead of wrapping, so that no sum from the chat can turn around.
qint64 saturatingAdd(qint64 left, qint64 right) {
    qint64 sum = 0;
    if (!qAddOverflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

}  // namespace

LikesHeard LikesHeard::fromJson(const Json& json) {
    LikesHeard likes{.total = json["total"].safeInteger(), .tm = json["tm"].safeInteger()};
    for (const Json& part : json["hit"].safeArray())
        likes.hits.push_back(part.safeInteger());
    return likes;
}

void LikesHeard::on(BarrageTool& chat, Owner owner, std::function<void(const LikesHeard&)> handler) {
    chat.on("like", std::move(owner),
            [handler = std::move(handler)](const QJsonObject& command) { handler(fromJson(Json(command))); });
}

void LikeCounter::like() {
    hit_ = saturatingAdd(hit_, 1);
}

void LikeCounter::sendData(BarrageTool& chat) {
    if (hit_ < 1)
        return;
    if (chat.sendJson({{"cmdid", "like"}, {"t", Random::below(kTagLimit)}, {"hit", hit_}}))
        hit_ = 0;
}

void LikeCounter::recvData(const LikesHeard& heard) {
    totalHit_ = heard.total;
    const qint64 heartSlots = heard.tm / kSlotsPerTm + kExtraSlots;
    qint64 likes = 0;
    for (const qint64 part : heard.hits)
        likes = saturatingAdd(likes, part);
    const qint64 hearts = std::min(likes, heartSlots);
    if (hearts > 0)
        pendingHearts_ = saturatingAdd(pendingHearts_, hearts);
}

bool LikeCounter::takeHeart() {
    if (pendingHearts_ < 1)
        return false;
    --pendingHearts_;
    return true;
}

void LikeCounter::cleanData() {
    hit_ = 0;
    pendingHearts_ = 0;
}

}  // namespace rovane
