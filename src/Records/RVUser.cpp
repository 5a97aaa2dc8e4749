#include "Records/RVUser.h"

namespace rovane {
namespace {

/// A number, or a text that may hold one.
bool isGiven(const Json& json) {
    return json.value().isDouble() || json.value().isString();
}

}  // namespace

RVUserRich RVUserRich::fromJson(const Json& json) {
    return {.gold = {json["gold"]["count"].safeInteger()}, .coin = {json["coin"]["count"].safeInteger()}};
}

RVUserSLevel RVUserSLevel::fromJson(const Json& json) {
    return {
        .pos = json["pos"].safeInt(),
        .level = json["level"].safeInt(),
        .type = json["type"].safeInt(),
        .opp = json["opp"].safeInt(),
        .curexp = json["curexp"].safeInteger(),
        .levelexp = json["levelexp"].safeInteger(),
        .nextexp = json["nextexp"].safeInteger(),
        .leftexp = json["leftexp"].safeInteger(),
    };
}

QJsonObject RVUserSLevel::toJson() const {
    return {{"pos", pos},       {"level", level},       {"type", type},       {"opp", opp},
            {"curexp", curexp}, {"levelexp", levelexp}, {"nextexp", nextexp}, {"leftexp", leftexp}};
}

RVRoleLevel RVRoleLevel::fromJson(const Json& json) {
    return {
        .level = json["level"].safeInteger(),
        .current = json["current"].safeInteger(),
        .total = json["total"].safeInteger(),
        .percent = json["percent"].safeFloat() / 100,
    };
}

QJsonObject RVRoleLevel::toJson() const {
    return {{"level", level}, {"current", current}, {"total", total}, {"percent", percent * 100}};
}

RVUser RVUser::fromJson(const Json& json) {
    RVUser user{
        .uid = json["uid"].safeString(),
        .token = json["token"].safeString(),
        .account = json["account"].safeString(),
        .loginType = static_cast<LoginType>(json["loginType"].safeInt()),
        .nickname = json["nickname"].safeString(),
        .avatar = json["avatar"].safeString(),
        .gender = json["gender"].safeInt(),
        .bindMobile = json["bindMobile"].safeString(),
        .bindEmail = json["bindEmail"].safeString(),
        .istrust = json["istrust"].safeBool(),
        .lastWatchTitle = json["lastWatchTitle"].safeString(),
        .isAnchor = json["isAnchor"].safeBool(),
        .roomId = json["roomId"].safeString(),
        .roomUrl = json["roomUrl"].safeString(),
        .status = json["status"].safeInt(),
        .rich = RVUserRich::fromJson(json["rich"]),
        .slevel = RVUserSLevel::fromJson(json["slevel"]),
        .role = {RVRoleLevel::fromJson(json["role"]["level"])},
    };
    // In this order, so that a level that is given wins over the one that the status implies.
    if (isGiven(json["applyStauts"]))
        user.setApplyStauts(json["applyStauts"].safeInt());
    if (isGiven(json["applyLevel"]))
        user.applyLevel = json["applyLevel"].safeInt();
    return user;
}

QJsonObject RVUser::toJson() const {
    return {
        {"uid", uid},
        {"account", account},
        {"loginType", static_cast<int>(loginType)},
        {"nickname", nickname},
        {"avatar", avatar},
        {"gender", gender},
        {"bindMobile", bindMobile},
        {"bindEmail", bindEmail},
        {"istrust", istrust},
        {"lastWatchTitle", lastWatchTitle},
        {"isAnchor", isAnchor},
        {"roomId", roomId},
        {"roomUrl", roomUrl},
        {"status", status},
        {"applyStauts", applyStauts},
        {"applyLevel", applyLevel},
        {"rich", QJsonObject{{"gold", QJsonObject{{"count", rich.gold.count}}},
                             {"coin", QJsonObject{{"count", rich.coin.count}}}}},
        {"slevel", slevel.toJson()},
        {"role", QJsonObject{{"level", role.level.toJson()}}},
    };
}

void RVUser::setApplyStauts(int applyStatus) {
    applyStauts = applyStatus;
    applyLevel = applyStatus == 1 || applyStatus == 3 ? 2 : 1;
}

}  // namespace rovane
