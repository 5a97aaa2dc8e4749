#include "Partner/Model/RVSgsHelper.h"

#include "Partner/Model/RVSgsTool.h"

namespace rovane {
namespace {

constexpr qint64 kGiftOfCoins = 1;

void call(const Owner& owner, const std::function<void(const QString&)>& callback, const QString& message) {
    if (callback && owner.isAlive())
        callback(message);
}

/// The failure ends of a request: the reply's message, or the network's.
Callbacks ending(const SgsOutcome& outcome, std::function<void(const Json&)> success, Action after = {}) {
    return {
        .success = std::move(success),
        .error =
            [outcome, after](const Json& reply) {
                callIfSet(after);
                call(outcome.owner, outcome.failed, reply["message"].safeString());
            },
        .failure =
            [outcome, after] {
                callIfSet(after);
                call(outcome.owner, outcome.failed, RVSgsHelper::kNetworkFailure);
            },
    };
}

}  // namespace

struct RVSgsHelper::Claim {
    QString uid;
    QString type;
    SgsOutcome outcome;
    /// What the last reply said was left; the next must say less.
    std::optional<qint64> remaining;
};

void RVSgsHelper::loadWithUid(const QString& uid, const SgsOutcome& outcome) {
    Callbacks callbacks = ending(outcome, [this, outcome](const Json& reply) {
        optModel_ = RVSgsOptModel::fromJson(reply["data"]);
        setupDelay();
        call(outcome.owner, outcome.succeed, kLoaded);
    });
    callbacks.owner = &requests_;
    RVSgsTool::sgsGetScoreInfoWithUid(uid, callbacks);
}

void RVSgsHelper::sgsBindAccWithUid(const QString& uid, const QString& account, const QString& aid,
                                    const SgsOutcome& outcome) {
    Callbacks callbacks = ending(outcome, [this, outcome](const Json& reply) {
        if (optModel_) {
            optModel_->bindInfo = RVSgsBindInfo::fromJson(reply["data"]);
            optModel_->isBind = true;
        }
        call(outcome.owner, outcome.succeed, kBound);
    });
    callbacks.owner = &requests_;
    RVSgsTool::sgsBindingSgsAccWithUid(uid, account, aid, callbacks);
}

void RVSgsHelper::ringRecieveLineWithUid(const QString& uid, const QString& type, const SgsOutcome& outcome) {
    requestClaim(std::make_shared<Claim>(Claim{.uid = uid, .type = type, .outcome = outcome}));
}

void RVSgsHelper::requestClaim(std::shared_ptr<Claim> claim) {
    Callbacks callbacks = ending(claim->outcome, [this, claim](const Json& reply) {
        const qint64 remaining = reply["data"]["remainReward"].safeInteger();
        if (remaining > 0) {
            // A server that keeps saying the same is not asked for ever.
            if (claim->remaining && remaining >= *claim->remaining)
                return call(claim->outcome.owner, claim->outcome.failed, kNetworkFailure);
            claim->remaining = remaining;
            return requestClaim(claim);
        }
        if (optModel_) {
            optModel_->curNum = reply["data"]["curNum"].safeInteger();
            optModel_->monthNum = reply["data"]["monthNum"].safeInteger();
            markClaimed(claim->type);
        }
        call(claim->outcome.owner, claim->outcome.succeed, kClaimed);
    });
    callbacks.owner = &requests_;
    RVSgsTool::sgsRecieveScoreWithUid(claim->uid, claim->type, callbacks);
}

bool RVSgsHelper::sgsRecieveGiftWithUid(const QString& uid, const QString& key, const SgsOutcome& outcome) {
    if (exchanging_)
        return false;
    exchanging_ = true;
    const Action finished = [this] { exchanging_ = false; };
    Callbacks callbacks = ending(
        outcome,
        [this, outcome](const Json& reply) {
            exchanging_ = false;
            if (optModel_)
                optModel_->curNum = reply["data"]["curNum"].safeInteger();
            call(outcome.owner, outcome.succeed, kClaimed);
        },
        finished);
    callbacks.owner = &requests_;
    RVSgsTool::sgsRecieveGiftWithUid(uid, key, callbacks);
    return true;
}

void RVSgsHelper::loadGiftList(Owner owner,
                               std::function<void(const RVSgsRewards&, const RVSgsRewards&)> loaded) {
    RVSgsTool::sgsGetGiftList(owner,
                              [loaded = std::move(loaded)](const Json& list) {
                                  const auto [regular, evening] = splitRewards(list["data"]);
                                  loaded(regular, evening);
                              },
                              {});
}

void RVSgsHelper::setupDelay() {
    const qint64 watched = optModel_->watch ? optModel_->watch->watchedSeconds : 0;
    const qint64 step = kWatchStep.count() / 1000;
    if (watched >= 2 * step)
        return optModel_->setTimeLevel(RVSgsTarget::kWatchSteps);
    optModel_->setTimeLevel(watched >= step ? 1 : 0);
    const qint64 due = (watched < step ? step : 2 * step) - watched;
    watchStep_.startOnce(std::chrono::seconds(due), [this] { reportTime(); });
}

void RVSgsHelper::reportTime() {
    if (optModel_) {
        optModel_->setTimeLevel(optModel_->timeLevel + 1);
        if (optModel_->timeLevel == 1)
            watchStep_.startOnce(kWatchStep, [this] { reportTime(); });
    }
    dataRefreshed();
}

void RVSgsHelper::markClaimed(const QString& type) {
    // The task list is rebuilt from the state, so the claim shows there until the next load.
    std::optional<RVSgsTarget>* target = type == "watch"  ? &optModel_->watch
                                         : type == "chat" ? &optModel_->chat
                                         : type == "coin" ? &optModel_->coin
                                         : type == "gold" ? &optModel_->gold
                                                          : nullptr;
    if (!target || !*target)
        return;
    (*target)->actReward = (*target)->forwardTotal;
    (*target)->targetType = RVSgsTarget::Claimed;
}

void RVSgsHelper::countOwnChatLine() {
    if (optModel_ && optModel_->chat)
        optModel_->chat->setChatCounts(optModel_->chat->chatCounts + 1);
    dataRefreshed();
}

void RVSgsHelper::countOwnGift(qint64 giftTid) {
    if (optModel_) {
        std::optional<RVSgsTarget>& coin = optModel_->coin;
        std::optional<RVSgsTarget>& gold = optModel_->gold;
        if (giftTid == kGiftOfCoins && coin)
            coin->setCoinCounts(coin->coinCounts + 1);
        else if (giftTid != kGiftOfCoins && gold)
            gold->setGoldCounts(gold->goldCounts + 1);
    }
    dataRefreshed();
}

}  // namespace rovane
