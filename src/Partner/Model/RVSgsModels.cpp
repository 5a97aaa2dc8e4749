#include "Partner/Model/RVSgsModels.h"

namespace rovane {
namespace {

bool has(const Json& json, const char* key) {
    return json.safeDict().contains(QLatin1String(key));
}

void fillInteger(const Json& json, const char* key, qint64& field) {
    if (has(json, key))
        field = json[key].safeInteger();
}

void fillText(const Json& json, const char* key, QString& field) {
    if (has(json, key))
        field = json[key].safeString();
}

std::optional<RVSgsTarget> targetOf(const Json& json, const char* key, std::optional<RVSgsTarget> field) {
    return json[key].isObject() ? RVSgsTarget::fromJson(json[key]) : field;
}

}  // namespace

void RVSgsTarget::reach(bool reached, qint64 goal) {
    forwardTotal = goal;
    if (!reached)
        return;
    targetType = Reached;
    if (actReward >= 1 && actReward >= forwardTotal)
        targetType = Claimed;
}

void RVSgsTarget::setChatCounts(qint64 count) {
    chatCounts = std::min(count, kChatGoal);
    reach(chatCounts == kChatGoal, kChatGoal);
}

void RVSgsTarget::setGoldCounts(qint64 count) {
    goldCounts = std::min(count, kGoldGoal);
    reach(goldCounts == kGoldGoal, kGoldGoal);
}

void RVSgsTarget::setCoinCounts(qint64 count) {
    coinCounts = std::min(count, kCoinGoal);
    reach(coinCounts == kCoinGoal, kCoinGoal);
}

void RVSgsTarget::setWatchedSeconds(qint64 seconds) {
    watchedSeconds = seconds;
    reach(watchedSeconds >= kWatchGoalSeconds, kWatchSteps);
}

RVSgsTarget RVSgsTarget::fromJson(const Json& json) {
    RVSgsTarget target;
    fillInteger(json, "preReward", target.preReward);
    fillInteger(json, "actReward", target.actReward);
    if (has(json, "chatCounts"))
        target.setChatCounts(json["chatCounts"].safeInteger());
    if (has(json, "watchedSeconds"))
        target.setWatchedSeconds(json["watchedSeconds"].safeInteger());
    if (has(json, "coinCounts"))
        target.setCoinCounts(json["coinCounts"].safeInteger());
    if (has(json, "goldCounts"))
        target.setGoldCounts(json["goldCounts"].safeInteger());
    if (has(json, "targetType"))
        target.targetType = json["targetType"].safeInt();
    fillInteger(json, "forwardTotal", target.forwardTotal);
    return target;
}

RVSgsBindInfo RVSgsBindInfo::fromJson(const Json& json) {
    RVSgsBindInfo info;
    fillText(json, "uid", info.uid);
    fillText(json, "aid", info.aid);
    fillText(json, "account", info.account);
    return info;
}

void RVSgsOptModel::setTimeLevel(qint64 level) {
    timeLevel = level;
    if (level == RVSgsTarget::kWatchSteps && watch)
        watch->setWatchedSeconds(RVSgsTarget::kWatchGoalSeconds);
}

RVSgsOptModel RVSgsOptModel::fromJson(const Json& json) {
    RVSgsOptModel state;
    if (has(json, "isBind"))
        state.isBind = json["isBind"].safeBool();
    fillInteger(json, "curNum", state.curNum);
    fillInteger(json, "monthNum", state.monthNum);
    if (has(json, "timeLevel"))
        state.setTimeLevel(json["timeLevel"].safeInteger());
    state.gold = targetOf(json, "gold", state.gold);
    state.coin = targetOf(json, "coin", state.coin);
    state.chat = targetOf(json, "chat", state.chat);
    state.watch = targetOf(json, "watch", state.watch);
    if (json["bindInfo"].isObject())
        state.bindInfo = RVSgsBindInfo::fromJson(json["bindInfo"]);
    return state;
}

RVSgsRewardModel RVSgsRewardModel::fromJson(const Json& json) {
    return {.key = json["key"].safeString(),
            .name = json["name"].safeString(),
            .price = json["price"].safeInteger(),
            .count = json["count"].safeInteger(),
            .img = json["img"].safeString()};
}

std::pair<RVSgsRewards, RVSgsRewards> splitRewards(const Json& data) {
    std::pair<RVSgsRewards, RVSgsRewards> lists;
    for (const QJsonValue& value : data.safeDict()) {
        RVSgsRewardModel prize = RVSgsRewardModel::fromJson(value);
        (prize.count > RVSgsRewardModel::kRegularCount ? lists.first : lists.second)
            .push_back(std::move(prize));
    }
    return lists;
}

}  // namespace rovane
