#include "Platform/Clock.h"
#include "sandbox/ChatServer.h"
#include "sandbox/routes/Routes.h"

#include <QRandomGenerator>

#include <limits>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

enum class Coin { Coin = 1, Gold = 2 };

struct Gift {
    int id;
    QString name;
    QString emoji;
    qint64 price;
    Coin coin;
    QString classifier;
    /// A lucky gift may pay back many times its price.
    bool lucky = false;
};

const std::vector<Gift>& gifts() {
    static const std::vector<Gift> list{
        {1, "玫瑰", "🌹", 10, Coin::Gold, "朵"},          {2, "棒棒糖", "🍭", 100, Coin::Gold, "根"},
        {3, "幸运星", "🌟", 100, Coin::Gold, "颗", true}, {4, "爱心", "💖", 1, Coin::Coin, "颗"},
        {5, "女朋友", "👩", 6600, Coin::Gold, "个"},      {6, "超级火箭", "🚀", 500, Coin::Coin, "个"},
        {7, "钻戒", "💍", 100, Coin::Coin, "枚"},         {8, "跑车", "🏎️", 200, Coin::Coin, "辆"},
        {9, "蛋糕", "🎂", 20, Coin::Coin, "个"},          {10, "城堡", "🏰", 1000, Coin::Coin, "座"},
    };
    return list;
}

/// Prices in gold of the fireworks of levels 2 to 7; the two highest cost nothing.
qint64 fireworkPrice(int level) {
    static const qint64 prices[] = {2000, 5000, 10000, 20000, 30000, 40000};
    return level >= 2 && level <= 7 ? prices[level - 2] : 0;
}

constexpr auto kFireworkWait = 30s;
constexpr qint64 kHighestGiftCount = 9999;
constexpr int kLuckyChancePercent = 20;
constexpr int kLuckyTimes = 50;
/// A gift worth this much or more, from a viewer who has not verified this session, is held back for a
/// safety step: in gold an SMS check, in coins a consumption code.
constexpr qint64 kGuardedSpending = 10'000;

QJsonObject giftJson(const World& world, const Gift& gift) {
    const QString picture = world.iconUrl(gift.emoji);
    return {{"id", QString::number(gift.id)},
            {"tid", QString::number(gift.id)},
            {"name", gift.name},
            {"mobileimg", picture},
            {"image", picture},
            {"icon", picture},
            {"price", gift.price},
            {"coinType", int(gift.coin)},
            {"description", gift.name + "，送给最棒的主播"},
            {"classifier", gift.classifier},
            {"action", "送出"}};
}

/// What the viewers of the rooms do with gifts, fireworks and likes over the chat.
class GiftShop {
public:
    QHash<int, struct Backpack> backpacks;

    void setDemoRate(int giftsPerSecond) {
        if (giftsPerSecond <= 0)
            return demoTimer_.stop();
        demoTimer_.startRepeating(rovane::Duration(1000 / giftsPerSecond), [this] { sendDemoGift(); });
    }

    explicit GiftShop(Sandbox& sandbox)
        : sandbox_(sandbox),
          world_(sandbox.world),
          chat_(sandbox.part<ChatServer>()),
          announce_(sandbox.announce) {
        chat_.handleCommand("Gift.Use", [this](const ChatSender& from, const QJsonObject& command) {
            useGift(from, command);
        });
        chat_.handleCommand("usefire", [this](const ChatSender& from, const QJsonObject& command) {
            useFirework(from, command);
        });
        chat_.handleCommand(
            "like", [this](const ChatSender& from, const QJsonObject& command) { like(from, command); });
    }

private:
    bool pay(Account& account, Coin coin, qint64 amount) {
        qint64& balance = coin == Coin::Coin ? account.coin : account.gold;
        if (balance < amount)
            return false;
        balance -= amount;
        return true;
    }

    void useGift(const ChatSender& from, const QJsonObject& command) {
        const qint64 count = command["count"].toInteger();
        const auto gift = std::ranges::find(gifts(), command["pid"].toInt(), &Gift::id);
        Account* account = world_.findAccount(int(from.uid));
        if (gift == gifts().end() || count < 1 || count > kHighestGiftCount || !account)
            return from.reply({{"cmdid", "sysmsg"}, {"content", "礼物赠送失败"}});
        if (gift->price * count >= kGuardedSpending && !account->spendingVerified)
            return demandSafety(from, *account, gift->coin);
        if (!pay(*account, gift->coin, gift->price * count))
            return from.reply({{"cmdid", "sysmsg"}, {"content", "余额不足"}});
        const Room& room = world_.room(from.roomId);
        recordGiftUse(sandbox_, *account, room, gift->name, count);
        announceGift(room, *gift, *account, from.nickname, count);
        if (gift->lucky && random_.bounded(100) < kLuckyChancePercent)
            payLuck(from, *account, gift->price * kLuckyTimes, 1 + random_.bounded(int(count)));
    }

    void announceGift(const Room& room, const Gift& gift, const Account& sender, const QString& nickname,
                      qint64 count) {
        const QJsonObject about = giftJson(world_, gift);
        chat_.push(room.id, {{"cmdid", "Gift.Use"},
                             {"data", QJsonObject{{"tid", gift.id},
                                                  {"pid", about["id"]},
                                                  {"uid", QString::number(sender.uid)},
                                                  {"count", QString::number(count)},
                                                  {"name", gift.name},
                                                  {"classifier", gift.classifier},
                                                  {"nickname", nickname},
                                                  {"anchorname", room.nickname},
                                                  {"ava", world_.avatarUrl(sender.uid, sender.avatarName)},
                                                  {"mobileicon", about["mobileimg"]},
                                                  {"image", about["mobileimg"]},
                                                  {"host", world_.baseUrl},
                                                  {"roomid", room.id}}}});
    }

    /// A gift from a demo account to every room that someone watches.
    void sendDemoGift() {
        const Gift& gift = gifts()[size_t(random_.bounded(int(gifts().size())))];
        const Account& sender = world_.accounts[size_t(random_.bounded(qsizetype(world_.accounts.size())))];
        for (const Room& room : world_.rooms) {
            if (chat_.clientsIn(room.id) > 0)
                announceGift(room, gift, sender, sender.nickname, 1 + random_.bounded(3));
        }
    }

    void demandSafety(const ChatSender& from, const Account& account, Coin coin) {
        if (coin == Coin::Gold)
            return from.reply({{"cmdid", "checkipsafe"}, {"roomid", from.roomId}});
        const QString code = QString::number(100'000 + random_.bounded(900'000));
        announce_(QString("发往 %1 的消费验证码: %2").arg(account.mobile, code));
        from.reply({{"cmdid", "Gold.UpCheck"}, {"code", code}});
    }

    /// Some of the gifts won `perWin` gold each.
    void payLuck(const ChatSender& from, Account& account, qint64 perWin, int wins) {
        account.gold += perWin * wins;
        from.reply({{"cmdid", "Gift.AprilAwardNotify"},
                    {"award", QJsonObject{{QString::number(perWin), wins}}},
                    {"total", perWin * wins}});
    }

    void useFirework(const ChatSender& from, const QJsonObject& command) {
        const int level = command["bp"].toInt();
        Account* account = world_.findAccount(int(from.uid));
        const auto refuse = [&from](const QString& why) {
            from.reply({{"cmdid", "usefire"}, {"code", 1}, {"debug", why}});
        };
        if (!account || level < 2 || level > 9)
            return refuse("烟花不存在");
        if (!world_.room(from.roomId).fireworks)
            return refuse("该直播间不能燃放烟花");
        if (account->tier < level)
            return refuse("您的等级不可以使用该烟花!");
        if (!pay(*account, Coin::Gold, fireworkPrice(level)))
            return refuse("金币不足");
        from.reply({{"cmdid", "usefire"}, {"code", 0}, {"debug", ""}});
        light(from, level);
    }

    void light(const ChatSender& from, int level) {
        const Room& room = world_.room(from.roomId);
        const qint64 uid = nextFirework_++;
        const QJsonObject lit{{"uid", uid},
                              {"roomid", room.id},
                              {"name", from.nickname},
                              {"ownername", room.nickname},
                              {"lefttime", qint64(kFireworkWait / 1s)},
                              {"pos", 0},
                              {"bp", level}};
        QJsonObject broadcast = lit;
        broadcast["cmdid"] = "firebro";
        chat_.push(0, broadcast);
        rovane::Clock::after(kFireworkWait, &lifetime_, [this, lit] { explode(lit["roomid"].toInt(), lit); });
    }

    void explode(int roomId, const QJsonObject& firework) {
        chat_.push(roomId, {{"cmdid", "Level.FwList"}, {"data", QJsonObject{{"uid", firework["uid"]}}}});
        const std::vector<qint64> viewers = chat_.viewersOf(roomId);
        const auto winner = std::find_if(viewers.begin(), viewers.end(), [this](qint64 uid) {
            return world_.findAccount(int(uid)) != nullptr;
        });
        if (winner == viewers.end())
            return;
        Account& account = *world_.findAccount(int(*winner));
        const qint64 level = firework["bp"].toInteger();
        const bool paysCoins = level >= 8;
        const qint64 amount = paysCoins ? level * 10 : 100 * level;
        (paysCoins ? account.coin : account.gold) += amount;
        chat_.push(roomId, {{"cmdid", "Level.FwGet"},
                            {"data", QJsonObject{{"uid", firework["uid"]},
                                                 {"user", account.nickname},
                                                 {"gold", paysCoins ? 0 : amount},
                                                 {"coin", paysCoins ? amount : 0},
                                                 {"pos", 0},
                                                 {"bp", level}}}});
    }

    void like(const ChatSender& from, const QJsonObject& command) {
        const qint64 hit = command["hit"].toInteger();
        if (hit < 1)
            return;
        qint64& total = likes_[from.roomId];
        // The room's total stops at the top of its range rather than wrapping round.
        total = std::min(total, std::numeric_limits<qint64>::max() - hit) + hit;
        chat_.push(from.roomId, {{"cmdid", "like"}, {"total", total}, {"tm", 0}, {"hit", QJsonArray{hit}}});
    }

    Sandbox& sandbox_;
    World& world_;
    ChatServer& chat_;
    std::function<void(const QString&)>& announce_;
    QHash<int, qint64> likes_;
    qint64 nextFirework_ = 7001;
    QRandomGenerator random_{11};
    rovane::Lifetime lifetime_;
    rovane::Timer demoTimer_;
};

struct PropKind {
    int id;
    QString name;
    QString emoji;
    int type;
    qint64 combNum = 0;
    qint64 useCharge = 0;
    QString txt;
    QStringList gameIds = {};
};

const std::vector<PropKind>& propKinds() {
    static const std::vector<PropKind> kinds{
        {101, "小熊玩偶", "🧸", 1, 0, 0, "送给主播一只软软的小熊"},
        {102, "新手礼包", "🎁", 2, 0, 0, "打开可获得500金币和2只小熊玩偶"},
        {103, "豪华礼包", "💝", 2, 0, 1000, "花费1000金币打开，获得2000洛凡币"},
        {104, "改名卡", "🪪", 3, 0, 0, "可以修改一次昵称"},
        {105, "洛凡币兑换券", "🎫", 7, 0, 0, "每张兑换100洛凡币"},
        {106, "经验卡", "📘", 8, 0, 0, "每张获得500经验"},
        {107, "星光碎片", "✨", 9, 5, 0, "集齐5个碎片合成1枚星光徽章"},
        {108, "王者战旗", "🚩", 1, 0, 0, "只能在王者荣耀的直播间使用", {"1"}},
    };
    return kinds;
}

/// What each account holds at first: holding id, kind, count.
const std::vector<std::tuple<int, int, qint64>>& firstHoldings() {
    static const std::vector<std::tuple<int, int, qint64>> holdings{
        {1, 101, 3}, {2, 102, 1}, {3, 103, 1},  {4, 104, 1},
        {5, 105, 5}, {6, 106, 2}, {7, 107, 12}, {8, 108, 1},
    };
    return holdings;
}

QJsonObject propJson(const World& world, const PropKind& kind) {
    return {{"id", QString::number(kind.id)},
            {"combNum", kind.combNum},
            {"name", kind.name},
            {"type", kind.type},
            {"largeImg", world.iconUrl(kind.emoji)},
            {"smallImg", world.iconUrl(kind.emoji)},
            {"vipLevel", "1"},
            {"useCharge", kind.useCharge},
            {"txt", kind.txt},
            {"available", true},
            {"availableRange",
             QJsonObject{{"room", QJsonObject{{"all", kind.gameIds.isEmpty() ? "1" : "0"},
                                              {"gameIds", QJsonArray::fromStringList(kind.gameIds)},
                                              {"roomIds", QJsonArray()}}}}}};
}

/// The holdings of one account, by holding id.
struct Backpack {
    std::map<int, std::pair<int, qint64>> holdings;
};

Backpack& backpackOf(QHash<int, Backpack>& backpacks, int uid) {
    if (!backpacks.contains(uid)) {
        for (const auto& [id, kind, count] : firstHoldings())
            backpacks[uid].holdings[id] = {kind, count};
    }
    return backpacks[uid];
}

/// Takes `count` of a holding and gives its kind; refuses what the account does not hold.
const PropKind& take(Backpack& backpack, const Request& request, qint64 count) {
    const auto holding = backpack.holdings.find(request.required("pid").toInt());
    if (holding == backpack.holdings.end() || count < 1 || holding->second.second < count)
        throw Refusal{"道具数量不足"};
    holding->second.second -= count;
    return *std::ranges::find(propKinds(), holding->second.first, &PropKind::id);
}

void addPropRoutes(Sandbox& sandbox, GiftShop& shop) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    auto& backpacks = shop.backpacks;
    server.post("user/prop.propList", [&world](const Request&) {
        QJsonArray list;
        for (const PropKind& kind : propKinds())
            list.append(propJson(world, kind));
        return ok(list);
    });
    server.post("user/prop.packageList", [&world, &backpacks](const Request& request) {
        QJsonArray permanent;
        for (const auto& [id, holding] : backpackOf(backpacks, world.user(request).uid).holdings) {
            if (holding.second > 0)
                permanent.append(QJsonObject{{"id", QString::number(id)},
                                             {"pid", QString::number(holding.first)},
                                             {"count", holding.second},
                                             {"endTime", "0"},
                                             {"multiUse", 1},
                                             {"propType", 1}});
        }
        return ok(QJsonObject{{"durationPropList", QJsonArray()}, {"permanentPropList", permanent}});
    });
    server.post("user/prop.useGift", [&world, &backpacks, &sandbox](const Request& request) {
        Account& account = world.user(request);
        const Room& room = world.room(request.required("roomId").toInt());
        const qint64 count = request.required("count").toLongLong();
        const PropKind& kind = take(backpackOf(backpacks, account.uid), request, count);
        if (!kind.gameIds.isEmpty() && !kind.gameIds.contains(QString::number(room.gameId)))
            throw Refusal{"该道具不能在这个直播间使用"};
        sandbox.part<ChatServer>().push(room.id,
                                        {{"cmdid", "Gift.Use"},
                                         {"data", QJsonObject{{"tid", kind.id},
                                                              {"uid", QString::number(account.uid)},
                                                              {"count", QString::number(count)},
                                                              {"name", kind.name},
                                                              {"nickname", account.nickname},
                                                              {"mobileicon", world.iconUrl(kind.emoji)},
                                                              {"roomid", room.id}}}});
        return ok();
    });
    server.post("user/prop.useCurrency", [&world, &backpacks](const Request& request) {
        Account& account = world.user(request);
        const qint64 count = request.required("count").toLongLong();
        take(backpackOf(backpacks, account.uid), request, count);
        account.coin += 100 * count;
        return ok(QJsonObject{{"coin", 100 * count}, {"gold", 0}});
    });
    server.post("user/prop.useExpcard", [&world, &backpacks](const Request& request) {
        Account& account = world.user(request);
        const qint64 count = request.required("count").toLongLong();
        take(backpackOf(backpacks, account.uid), request, count);
        return ok(QJsonObject{{"count", 500 * count}});
    });
    server.post("user/prop.comb", [&world, &backpacks](const Request& request) {
        Backpack& backpack = backpackOf(backpacks, world.user(request).uid);
        const qint64 count = request.required("count").toLongLong();
        const auto holding = backpack.holdings.find(request.required("pid").toInt());
        const qint64 combNum =
            holding == backpack.holdings.end()
                ? 0
                : std::ranges::find(propKinds(), holding->second.first, &PropKind::id)->combNum;
        // `count` is the number of items to compose, each from `combNum` fragments.
        if (combNum == 0 || count < 1 || count > kHighestGiftCount)
            throw Refusal{"碎片不足，无法合成"};
        take(backpack, request, count * combNum);
        return ok(QJsonObject{{"count", count}, {"name", "星光徽章"}});
    });
    server.post("user/prop.openPackage", [&world, &backpacks](const Request& request) {
        Account& account = world.user(request);
        Backpack& backpack = backpackOf(backpacks, account.uid);
        const PropKind& kind = take(backpack, request, 1);
        if (kind.useCharge > 0) {
            if (account.gold < kind.useCharge)
                throw Refusal{"金币不足"};
            account.gold -= kind.useCharge;
            account.coin += 2000;
            return ok(QJsonArray{QJsonObject{{"type", 1}, {"name", "洛凡币"}, {"count", 2000}}});
        }
        account.gold += 500;
        backpack.holdings[1].second += 2;
        return ok(QJsonArray{QJsonObject{{"type", 1}, {"name", "金币"}, {"count", 500}},
                             QJsonObject{{"type", 3}, {"name", "小熊玩偶"}, {"count", 2}}});
    });
}

}  // namespace

QStringList giftNames() {
    QStringList names;
    for (const Gift& gift : gifts())
        names << gift.name;
    return names;
}

void setDemoGiftRate(Sandbox& sandbox, int giftsPerSecond) {
    sandbox.part<GiftShop>().setDemoRate(giftsPerSecond);
}

void addGiftRoutes(Sandbox& sandbox) {
    GiftShop& shop = sandbox.part<GiftShop>();
    World& world = sandbox.world;
    addPropRoutes(sandbox, shop);
    sandbox.server.get("static/v2.1/gifts/{}.json", [&world](const Request& request) {
        world.room(request.capture(0));
        QJsonArray list;
        for (const Gift& gift : gifts())
            list.append(giftJson(world, gift));
        return ok(list);
    });
}

}  // namespace sandbox
