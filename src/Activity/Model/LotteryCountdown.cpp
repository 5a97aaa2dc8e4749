#include "Activity/Model/LotteryCountdown.h"

#include "Activity/Model/LotteryChances.h"
#include "App/State/RVSession.h"
#include "Network/Barrage/BarrageTool.h"
#include "Room/Model/LiveTool.h"

namespace rovane {
namespace {

bool watchesSignedIn() {
    return RVSession::shared().isLogin() && BarrageTool::shared().connectState() == BarrageState::SignedIn;
}

}  // namespace

void LotteryCountdown::load(const QString& roomId, Owner owner) {
    if (!RVSession::shared().isLogin())
        return;
    LiveTool::getLotteryInfo(
        roomId, {
                    .owner = owner,
                    .success =
                        [this](const Json& reply) {
                            if (!reply["data"].isObject())
                                return;
                            LotteryChances::shared().take(RVLotteryInfo::fromJson(reply["data"]));
                            emit loaded();
                        },
                });
}

void LotteryCountdown::start() {
    if (!RVSession::shared().isLogin())
        return;
    const int left = LotteryChances::shared().info().lefttime;
    if (watchesSignedIn() && left > 0 && !timer_.isActive())
        timer_.startRepeating(1s, [this] { tick(); });
}

void LotteryCountdown::tick() {
    // Time away from the chat does not count.
    if (!watchesSignedIn())
        return;
    LotteryChances& chances = LotteryChances::shared();
    const int before = chances.info().chance;
    const bool earnsMore = chances.countDown(finished_ == Finished::AtZero);
    const bool granted = chances.info().chance != before;
    if (!earnsMore)
        timer_.stop();
    if (granted)
        emit chanceGranted();
    emit changed();
}

}  // namespace rovane
