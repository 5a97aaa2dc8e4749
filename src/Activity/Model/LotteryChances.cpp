#include "Activity/Model/LotteryChances.h"

#include "App/State/RVSession.h"

namespace rovane {

RVLotteryInfo RVLotteryInfo::fromJson(const Json& json) {
    return {
        .chance = json["chance"].safeInt(),
        .totalChance = json["totalChance"].safeInt(),
        .lefttime = json["lefttime"].safeInt(),
        .roomChance = json["roomChance"].safeInt(),
        .islogin = json["islogin"].safeBool(),
        .bindMobile = json["bindMobile"].safeBool(),
    };
}

bool RVLotteryInfo::countDown() {
    // The waits before the second and the third earned chance; the first comes with the reply.
    constexpr int kSecondWait = 1500;
    constexpr int kThirdWait = 1800;
    if (lefttime >= 1) {
        --lefttime;
        return true;
    }
    ++totalChance;
    ++chance;
    switch (totalChance) {
    case 0:
        return true;
    case 1:
        lefttime = kSecondWait;
        return true;
    case 2:
        lefttime = kThirdWait;
        return true;
    default:
        lefttime = -1;
        return false;
    }
}

LotteryChances::LotteryChances() {
    connect(&RVSession::shared(), &RVSession::userSwitching, this, [this] { info_ = {}; });
}

bool LotteryChances::countDown(bool endsAtZero) {
    const bool earnsMore = info_.countDown();
    if (!earnsMore && endsAtZero)
        info_.lefttime = 0;
    return earnsMore;
}

}  // namespace rovane
