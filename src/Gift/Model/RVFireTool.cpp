#include "Gift/Model/RVFireTool.h"

#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

struct Level {
    const char* name;
    int sheet;
    qint64 frames;
};

/// Levels 2 to 9. Level 9 plays the sheet of level 8, and so does a level that does not exist.
constexpr Level kLevels[] = {
    {"白银烟花", 2, 6}, {"黄金烟花", 3, 6},  {"白金烟花", 4, 7}, {"钻石烟花", 5, 9},
    {"大师烟花", 6, 9}, {"王者烟花", 7, 10}, {"神烟花", 8, 10},  {"创世神烟花", 8, 10},
};
constexpr Level kUnknown{"未知烟花", 8, 10};

const Level& levelOf(qint64 level) {
    if (level < RVFireTool::kLowestLevel || level > RVFireTool::kHighestLevel)
        return kUnknown;
    return kLevels[level - RVFireTool::kLowestLevel];
}

}  // namespace

RVFireWorkModel RVFireWorkModel::fromJson(const Json& json) {
    return {json["uid"].safeString(),       json["roomid"].safeString(),    json["name"].safeString(),
            json["ownername"].safeString(), json["lefttime"].safeInteger(), json["pos"].safeInteger(),
            json["bp"].safeInteger()};
}

RVFireWorkResult RVFireWorkResult::fromJson(const Json& json) {
    return {json["gold"].safeInteger(), json["coin"].safeInteger(), json["uid"].safeString(),
            json["user"].safeString(),  json["pos"].safeInteger(),  json["bp"].safeInteger()};
}

std::vector<RVUseFireworkModel> RVUseFireworkModel::onSale() {
    std::vector<RVUseFireworkModel> fireworks;
    for (const FireworkOffer& offer : RVUserLevelTool::getFireworkArray())
        fireworks.push_back({offer.fireworkId, offer.iconURL, offer.name, offer.detail, offer.gold});
    return fireworks;
}

qint64 RVUseFireworkModel::levelFor(int buyerTier) const {
    return fireworkId == RVFireTool::kTopTierOffer ? buyerTier : fireworkId;
}

RVFireWorkConfig RVFireTool::getFireWorkConfigWithBp(qint64 level) {
    const Level& found = levelOf(level);
    const QString sheet = QString("firework_effect_%1").arg(found.sheet);
    return {sheet + ".plist", sheet + ".png", sheet + "_%d", found.frames};
}

QString RVFireTool::getFireworkName(qint64 level) {
    return levelOf(level).name;
}

RVNotiModel RVFireTool::fireworkNotice(const RVFireWorkModel& firework) {
    return {.notiType = RVNotiModel::Kind::FromActionTarget,
            .from = firework.name,
            .action = "在",
            .target = firework.ownername,
            .desc = QString("的直播间燃放了%1").arg(getFireworkName(firework.bp))};
}

}  // namespace rovane
