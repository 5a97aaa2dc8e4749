#pragma once

#include "Platform/Owner.h"
#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QObject>

#include <vector>

namespace rovane {

/// A gift pack of the partner game, which falls due at a day's watch time.
struct RVPresentInfo {
    static constexpr auto kDue = "0";
    static constexpr auto kNotYet = "-1";
    static constexpr auto kClaimed = "2";

    QString name;
    QString status;
    /// Seconds of watching, as decimal text; the key under which the pack came.
    QString needTime;

    static RVPresentInfo fromJson(const Json& json);
};

using RVPresentList = std::vector<RVPresentInfo>;

/// The viewer's game account for the packs, and the day's watch time.
struct RVSgsUserInfo {
    QString account;
    QString server_id;
    QString server_name;
    qint64 watchTime = 0;

    /// An account of only blanks is none.
    bool hasAccount() const { return !account.trimmed().isEmpty(); }
    static RVSgsUserInfo fromJson(const Json& json);
};

/// The count-down to the next pack, made from a pack list in the order of its watch times.
class RVSgsLocalTimeInfo {
public:
    RVSgsLocalTimeInfo(RVPresentList giftList, qint64 watchedTime);

    const RVPresentList& giftList() const { return giftList_; }
    qint64 beganChance() const { return beganChance_; }
    qint64 beganIndex() const { return beganIndex_; }
    qint64 beganTime() const { return beganTime_; }

    /// Due packs not claimed yet.
    qint64 leftChance = 0;
    qint64 currentIndex() const { return currentIndex_; }
    /// Counts down the time of that pack since the one before it.
    void setCurrentIndex(qint64 index);
    /// Seconds until the current pack falls due.
    qint64 leftTime = 0;

    enum class Tick { Counting, Earned, Ended };
    /// One second watched. The second after the count reaches 0 (or a count that came in at 0 or below)
    /// earns the pack and starts the next one's; `Ended` when there is none.
    Tick tick();

private:
    RVPresentList giftList_;
    qint64 beganChance_ = 0;
    qint64 beganIndex_ = 0;
    qint64 beganTime_ = 0;
    qint64 currentIndex_ = 0;
};

/// The watch-time gift packs of the partner game: the game's servers and the viewer's account from the
/// API, and the packs themselves over the room's chat, whose server counts the watch time. The chat's
/// replies come to the tool while a room of the partner game uses the connection; `clearData` ends that.
class RVPresentWebTool : public QObject, public Service<RVPresentWebTool> {
    Q_OBJECT

public:
    enum GameType { PcGame = 0, MobileGame = 1 };
    static constexpr auto kPlaceholderServer = "点击选择服务器";
    static constexpr auto kDefaultLevel = "1800";

    using ServersLoaded =
        std::function<void(const std::optional<QStringList>& names, const std::optional<QStringList>& marks,
                           const QString& message)>;
    using PacksHeard = std::function<void(const RVPresentList& packs, qint64 watchedSeconds)>;
    using TimeChecked = std::function<void(bool reached)>;
    using Claimed = std::function<void(bool claimed, const QString& message)>;

    int gameType() const { return gameType_; }
    void setGameType(int type) { gameType_ = type; }

    /// The game's servers and the viewer's account, kept for the server picker and the claims.
    void getSanguoshaAccountInfo(Owner owner, ServersLoaded loaded);
    /// Each pack list that the chat sends, asked for or not, goes to the handler registered last.
    void requestUserPresentInfo(Owner owner, PacksHeard heard);
    void checkWatchTime(const QString& level, Owner owner, TimeChecked checked);
    /// Claims for the account given; sent only while the tool knows an account record.
    void recievePresent(const QString& level, const QString& account, const QString& serverId,
                        const QString& serverName, Owner owner, Claimed claimed);
    /// Claims for the stored account.
    void recievePresent(const QString& level, Owner owner, Claimed claimed);

    const std::optional<RVSgsUserInfo>& sgsAccount() const { return sgsAccount_; }
    /// A granted claim's account becomes the stored one, when there is a record.
    void storeAccount(const QString& account, const QString& serverName, const QString& serverId);
    /// Absent until loaded.
    const std::optional<QStringList>& serverArr() const { return serverArr_; }
    const std::optional<QStringList>& serverMarkArr() const { return serverMarkArr_; }

    /// The room closes: the servers, the account, the handlers and the chat's replies are forgotten.
    void clearData();

    void didRecievedSanguoshaGiftState(const Json& reply);
    void didRecievedSanguoshaGiftInfo(const Json& reply);
    void didRecievedSgsGetPresentResult(const Json& reply);

signals:
    /// A pack was claimed, by the room or by the claim form.
    void presentReceived();
    /// A server picker was left; the placeholder name is no choice.
    void serverSelected(const QString& name, const QString& mark);

private:
    template <class Handler>
    struct Registered {
        Owner owner;
        Handler handler;
    };

    void takePartnerSlot();
    void send(const QJsonObject& command);
    void storeServers(const Json& reply);

    int gameType_ = PcGame;
    std::optional<Registered<PacksHeard>> getListBlk_;
    std::optional<Registered<TimeChecked>> checkTimeBlk_;
    std::optional<Registered<Claimed>> recieveBlk_;
    std::optional<RVSgsUserInfo> sgsAccount_;
    std::optional<QStringList> serverArr_;
    std::optional<QStringList> serverMarkArr_;
    /// The chat's replies come in its name.
    std::unique_ptr<Lifetime> partnerSlot_;
    Lifetime requests_;
};

}  // namespace rovane
