#pragma once

#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QObject>

namespace rovane {

/// The user's chances at the open room's slot machine.
struct RVLotteryInfo {
    int chance = 0;
    int totalChance = 0;
    /// Seconds to the next chance; -1 when no more can be earned.
    int lefttime = 0;
    int roomChance = 0;
    bool islogin = false;
    bool bindMobile = false;

    static RVLotteryInfo fromJson(const Json& json);
    /// One more second of watching: at zero a chance is earned and the wait for the next one begins.
    /// False once no more chances can be earned.
    bool countDown();
};

/// The signed-in viewer's chances in the open room, as the server last told them and as watching and the
/// slot machine have moved them since. They are kept only while the client runs, and go with the user.
class LotteryChances : public QObject, public Service<LotteryChances> {
public:
    LotteryChances();

    const RVLotteryInfo& info() const { return info_; }
    /// What the server says the chances are.
    void take(const RVLotteryInfo& told) { info_ = told; }
    /// A second more of watching, as `RVLotteryInfo::countDown`. Once the series has been earned the wait
    /// reads 0 when `endsAtZero`, else -1.
    bool countDown(bool endsAtZero);
    /// A pull of the slot machine has drawn a prize.
    void spendOne() { --info_.chance; }

private:
    RVLotteryInfo info_;
};

}  // namespace rovane
