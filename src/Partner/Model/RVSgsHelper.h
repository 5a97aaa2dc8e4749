#pragma once

#include "Partner/Model/RVSgsModels.h"
#include "Platform/Clock.h"
#include "Platform/Owner.h"
#include "Platform/Scope.h"

#include <QObject>

namespace rovane {

/// How an operation of the treasure hunt ended, for its caller: each with the text to show. Neither is
/// called once the owner is gone.
struct SgsOutcome {
    Owner owner;
    std::function<void(const QString& message)> succeed;
    std::function<void(const QString& message)> failed;
};

/// The viewer's treasure hunt while a room of the partner game is open: the task state, the claims of
/// clues, the exchange of clues for prizes, and the two watch steps of the watch task.
class RVSgsHelper : public QObject, public Service<RVSgsHelper> {
    Q_OBJECT

public:
    static constexpr auto kLoaded = "加载完成";
    static constexpr auto kBound = "绑定成功";
    static constexpr auto kClaimed = "领取成功";
    static constexpr auto kNetworkFailure = "网络异常";
    static constexpr Duration kWatchStep = 1800s;

    /// Absent until the first load succeeds.
    const std::optional<RVSgsOptModel>& optModel() const { return optModel_; }

    /// Replaces the state and arms the next watch step.
    void loadWithUid(const QString& uid, const SgsOutcome& outcome);
    void sgsBindAccWithUid(const QString& uid, const QString& account, const QString& aid,
                           const SgsOutcome& outcome);
    /// Claims the clues of a task, one request after another while the platform says that some remain.
    void ringRecieveLineWithUid(const QString& uid, const QString& type, const SgsOutcome& outcome);
    /// Spends clues on a prize. While an exchange runs another is ignored: false.
    bool sgsRecieveGiftWithUid(const QString& uid, const QString& key, const SgsOutcome& outcome);
    bool isExchanging() const { return exchanging_; }
    /// The prize lists, those always on offer and those of the evening; nothing comes of a failure.
    void loadGiftList(Owner owner, std::function<void(const RVSgsRewards&, const RVSgsRewards&)> loaded);

    /// Cancels the pending watch step.
    void resetDelay() { watchStep_.stop(); }
    bool hasPendingWatchStep() const { return watchStep_.isActive(); }

    /// The viewer's own chat line, and own gift, in a room of the partner game.
    void countOwnChatLine();
    void countOwnGift(qint64 giftTid);

    static void dataRefreshed() { emit shared().taskDataShouldChange(); }

signals:
    /// After a watch step and after each counted chat line or gift.
    void taskDataShouldChange();

private:
    struct Claim;
    void requestClaim(std::shared_ptr<Claim> claim);
    void markClaimed(const QString& type);
    void setupDelay();
    void reportTime();

    std::optional<RVSgsOptModel> optModel_;
    Timer watchStep_;
    Lifetime requests_;
    bool exchanging_ = false;
};

}  // namespace rovane
