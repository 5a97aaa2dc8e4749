#include "Platform/Clock.h"
#include "sandbox/ChatServer.h"
#include "sandbox/routes/Routes.h"

#include <map>

namespace sandbox {
namespace {

constexpr auto kEgg = "sword";
constexpr auto kEnvelope = "bonus";
/// How long a ready egg or envelope waits for its takers.
constexpr int kReadySeconds = 60;
/// The demo's drops, typed into a room's chat.
constexpr int kDemoCountdown = 10;
/// The gold of the slot machine's draws, in turn.
const std::vector<int> kPrizes{25, 88, 10, 120, 5};
/// The gold of a smash or a grab, in turn.
const std::vector<int> kShares{66, 18, 30, 8};

/// A gold egg or a red envelope of one room, as the chat announces it.
struct Drop {
    QString source;
    /// 2 counting down, 1 ready, -1 broken, 0 gone.
    int type = 0;
    QSet<int> takers;
    rovane::Timer ready;
    rovane::Timer gone;
};

class Rewards {
public:
    explicit Rewards(Sandbox& sandbox) : sandbox_(sandbox), chat_(sandbox.part<ChatServer>()) {
        Server& server = sandbox.server;
        server.post("actives/lottery/info.6",
                    [this](const Request& request) { return lotteryInfo(request); });
        server.post("actives/lottery/lottery.6", [this](const Request& request) { return draw(request); });
        server.post("actives/sword/getgold.{}", [this](const Request& request) {
            return take(request, kEgg, request.captures.value(0));
        });
        server.post("actives/bonus/getgold.{}", [this](const Request& request) {
            return take(request, kEnvelope, request.captures.value(0));
        });
        chat_.handleLine("/金蛋",
                         [this](const ChatSender& from) { drop(from.roomId, kEgg, kDemoCountdown); });
        chat_.handleLine("/红包",
                         [this](const ChatSender& from) { drop(from.roomId, kEnvelope, kDemoCountdown); });
        chat_.handleLine("/抽奖", [this](const ChatSender& from) { addChance(from); });
    }

    void drop(int roomId, const QString& source, int countdown) {
        Drop& drop = drops_[{roomId, source}];
        drop.source = source;
        drop.takers.clear();
        announce(roomId, drop, 2, countdown);
        drop.gone.stop();
        drop.ready.startOnce(rovane::Duration(countdown * 1000), [this, roomId, &drop] {
            announce(roomId, drop, 1, 0);
            drop.gone.startOnce(rovane::Duration(kReadySeconds * 1000), [this, roomId, &drop] {
                announce(roomId, drop, drop.source == kEgg ? -1 : 0, 0);
            });
        });
    }

private:
    void announce(int roomId, Drop& drop, int type, int lefttm) {
        drop.type = type;
        chat_.push(roomId, {{"cmdid", "active_come_santa"},
                            {"source", drop.source},
                            {"type", type},
                            {"lefttm", lefttm},
                            {"uid", 0},
                            {"nickname", drop.source == kEgg ? "幸运金蛋" : "主播的红包"},
                            {"avatar", ""}});
    }

    Response take(const Request& request, const QString& source, const QString& roomId) {
        Account& account = sandbox_.world.user(request);
        checkCaptchaPassed(sandbox_, request);
        const auto found = drops_.find({roomId.toInt(), source});
        if (found == drops_.end() || found->second.type != 1)
            throw Refusal{source == kEgg ? "金蛋还不能砸哦" : "红包还不能抢哦"};
        Drop& drop = found->second;
        if (drop.takers.contains(account.uid))
            throw Refusal{source == kEgg ? "你已经砸过这个金蛋了" : "你已经抢过这个红包了"};
        const int amount = kShares[drop.takers.size() % kShares.size()];
        drop.takers.insert(account.uid);
        account.gold += amount;
        return ok(QJsonObject{{"amount", amount}, {"act", QJsonObject{{"code", "0"}, {"title", ""}}}});
    }

    Response lotteryInfo(const Request& request) {
        const Account& account = sandbox_.world.user(request);
        return ok(QJsonObject{{"chance", account.lotteryChances},
                              {"totalChance", account.lotteryEarned},
                              {"lefttime", account.lotteryWait},
                              {"roomChance", account.lotteryChances},
                              {"islogin", true},
                              {"bindMobile", !account.mobile.isEmpty()}});
    }

    Response draw(const Request& request) {
        Account& account = sandbox_.world.user(request);
        // The first pull of a series is a person's, proved by the captcha.
        if (account.lotteryChances == account.lotteryEarned || request.has("geetest_challenge"))
            checkCaptchaPassed(sandbox_, request);
        if (account.lotteryChances < 1)
            throw Refusal{"没有抽奖机会了"};
        --account.lotteryChances;
        const int prize = kPrizes[draws_++ % kPrizes.size()];
        account.gold += prize;
        return ok(QJsonObject{{"unit", prize}});
    }

    void addChance(const ChatSender& from) {
        if (Account* account = sandbox_.world.findAccount(int(from.uid))) {
            ++account->lotteryChances;
            ++account->lotteryEarned;
            from.reply({{"cmdid", "sysmsg"}, {"content", "多了一次抽奖机会，重新进入房间后可用"}});
        }
    }

    Sandbox& sandbox_;
    ChatServer& chat_;
    std::map<std::pair<int, QString>, Drop> drops_;
    std::size_t draws_ = 0;
};

}  // namespace

void addRewardRoutes(Sandbox& sandbox) {
    sandbox.part<Rewards>();
}

void dropReward(Sandbox& sandbox, int roomId, const QString& source, int countdownSeconds) {
    sandbox.part<Rewards>().drop(roomId, source, countdownSeconds);
}

}  // namespace sandbox
