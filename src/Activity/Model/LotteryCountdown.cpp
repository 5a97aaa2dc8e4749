#include "Activity/Model/LotteryCountdown.h"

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
    LiveTool::getLotteryInfo(roomId, {
                                         .owner = owner,
                                         .success =
                                             [this](const Json& reply) {
                                                 if (!reply["data"].isObject())
                                                     return;
                                                 RVSession::shared().updateUser([&reply](RVUser& user) {
                                                     user.lotteryInfo =
                                                         RVLotteryInfo::fromJson(reply["data"]);
                                                 });
                                                 emit loaded();
                                             },
                                     });
}

void LotteryCountdown::start() {
    if (!RVSession::shared().isLogin())
        return;
    const int left = RVSession::shared().user().lotteryInfo.lefttime;
    if (watchesSignedIn() && left > 0 && !timer_.isActive())
        timer_.startRepeating(1s, [this] { tick(); });
}

void LotteryCountdown::tick() {
    // Time away from the chat does not count.
    if (!watchesSignedIn())
        return;
    bool earnsMore = true;
    bool granted = false;
    RVSession::shared().updateUser([&](RVUser& user) {
        RVLotteryInfo& lottery = user.lotteryInfo;
        const int chances = lottery.chance;
        earnsMore = lottery.countDown();
        granted = lottery.chance != chances;
        if (!earnsMore && finished_ == Finished::AtZero)
            lottery.lefttime = 0;
    });
    if (!earnsMore)
        timer_.stop();
    if (granted)
        emit chanceGranted();
    emit changed();
}

}  // namespace rovane
