#include "Platform/Clock.h"
#include "sandbox/routes/Routes.h"

#include <QJsonDocument>
#include <QUrl>

namespace sandbox {
namespace {

constexpr qint64 kGoldPerYuan = 70;
constexpr qint64 kMonth = 30 * 24 * 60 * 60;
/// Guards this dear wait for the safety check, as large gifts do.
constexpr qint64 kGuardedSpending = 10'000;
constexpr int kSafetyCheck = 210;
constexpr std::array<qint64, 7> kGuardMonthlyGold{6000, 69000, 150000, 330000, 660000, 990000, 6660000};
constexpr qint64 kLeastUpgradeCost = 10;
constexpr qint64 kDay = 24 * 60 * 60;
/// The made-up guards that every room has, from the highest level down, beside the accounts' own.
constexpr std::array kDemoGuardLevels{7, 6, 4, 4, 3, 2, 2, 1, 1, 1, 1};
enum class GuardPurchase { Open = 1, Renew = 2, Upgrade = 3 };
/// What begins a receipt of the desktop's store.
constexpr char kReceiptMark[] = "\xA5\x5A";
constexpr auto kDateTime = "yyyy-MM-dd HH:mm:ss";
/// The gifts in the demo account's record when the sandbox starts.
constexpr int kSeededGifts = 27;

struct Order {
    QString id;
    int uid = 0;
    QString product;
    qint64 gold = 0;
    bool credited = false;
};

/// The platform's books: orders, and what each account bought and spent.
struct Wallet {
    std::deque<Order> orders;
    QHash<int, QJsonArray> recharges;
    QHash<int, QJsonArray> giftUses;
    QHash<int, QJsonArray> bets;
    QSet<int> seeded;
    /// Gifts given since the sandbox started, which number their records.
    int giftsRecorded = 0;
    /// How often each order was credited, for tests.
    QHash<QString, int> credits;
};

QString dateline(qint64 secondsAgo) {
    return rovane::Clock::now().addSecs(-secondsAgo).toString(kDateTime);
}

/// An order id as the platform gives one: the day it was made and its number that day.
QString orderIdOf(const QDateTime& made, int number) {
    return QString("R%1%2").arg(made.toString("yyyyMMdd")).arg(number, 5, 10, QChar('0'));
}

/// A demo account's month so far: two recharges, a page and a half of gifts and a few quiz bets, all in
/// the rooms of this world and with its gifts.
void seed(Wallet& wallet, const World& world, const Account& account) {
    if (wallet.seeded.contains(account.uid))
        return;
    wallet.seeded.insert(account.uid);
    if (account.account != "demo")
        return;
    constexpr qint64 hour = 60 * 60;
    QJsonArray& recharges = wallet.recharges[account.uid];
    recharges.append(QJsonObject{{"amount", 840},
                                 {"channel", 3},
                                 {"dateline", dateline(50 * hour)},
                                 {"uid", QString::number(account.uid)},
                                 {"orderId", orderIdOf(rovane::Clock::now().addSecs(-50 * hour), 1)},
                                 {"tradeNo", "T1"},
                                 {"note", ""},
                                 {"totalFee", "12"},
                                 {"status", 2}});
    recharges.append(QJsonObject{{"amount", 420},
                                 {"channel", 3},
                                 {"dateline", dateline(98 * hour)},
                                 {"uid", QString::number(account.uid)},
                                 {"orderId", orderIdOf(rovane::Clock::now().addSecs(-98 * hour), 1)},
                                 {"tradeNo", "T2"},
                                 {"note", ""},
                                 {"totalFee", "6"},
                                 {"status", 0}});
    constexpr int anchorsWatched = 5;
    const QStringList gifts = giftNames();
    const auto anchorOf = [&world](int number) {
        return world.rooms[size_t(number % anchorsWatched)].nickname;
    };
    for (int number = 0; number < kSeededGifts; ++number)
        wallet.giftUses[account.uid].append(QJsonObject{{"count", 1 + number % 5},
                                                        {"dateline", dateline((number + 1) * 7 * hour)},
                                                        {"name", gifts[number % gifts.size()]},
                                                        {"nickname", anchorOf(number)},
                                                        {"orderid", QString("G%1").arg(number)},
                                                        {"uid", account.uid}});
    const qint64 now = rovane::Clock::now().toSecsSinceEpoch();
    for (int number = 0; number < 4; ++number)
        wallet.bets[account.uid].append(
            QJsonObject{{"id", QString::number(900 + number)},
                        {"amount", QString::number(100 * (number + 1))},
                        {"nickname", anchorOf(number)},
                        {"question", number % 2 ? "本局能否吃鸡？" : "下一波团战谁先拿龙？"},
                        {"statusStr", number == 0 ? "竞猜中" : "已结束"},
                        {"status", number == 0   ? 1
                                   : number == 3 ? 3
                                                 : 2},
                        {"income", number == 1 ? 180 : -200},
                        {"updateTime", now - number * 20 * hour}});
}

/// Undoes the client's scramble: each byte less the key's character at its place, as Latin-1 text.
QJsonObject unscrambled(const Request& request, const QString& key) {
    const QByteArray bytes = QByteArray::fromBase64(request.required("param").toLatin1());
    QByteArray text;
    for (qsizetype index = 0; index < bytes.size(); ++index)
        text += char(uchar(bytes[index]) - (key.isEmpty() ? 0 : key[index % key.size()].unicode()));
    const QJsonObject content = QJsonDocument::fromJson(text).object();
    if (content.isEmpty() || content["askid"].toString().isEmpty())
        throw Refusal{"参数错误"};
    return content;
}

qint64 goldOfProduct(const QString& product) {
    static const QRegularExpression pack("^com\\.quendix\\.rovaneIPhone\\.(\\d+)gold$");
    const QRegularExpressionMatch match = pack.match(product);
    const qint64 gold = match.hasMatch() ? match.captured(1).toLongLong() : 0;
    const std::array<qint64, 6> prices{6, 12, 30, 50, 98, 518};
    return std::ranges::find(prices, gold / kGoldPerYuan) != prices.end() && gold % kGoldPerYuan == 0 ? gold
                                                                                                      : 0;
}

/// The store's proof, as the store would confirm it: which product its transaction bought.
QString productOfReceipt(const QByteArray& receipt) {
    if (!receipt.startsWith(kReceiptMark))
        return {};
    return QJsonDocument::fromJson(receipt.sliced(2)).object()["product"].toString();
}

Response order(World& world, Wallet& wallet, const Request& request) {
    const Account& account = world.user(request);
    const QJsonObject content = unscrambled(request, QUrl(world.baseUrl).host());
    const QString product = content["product"].toString();
    const qint64 gold = goldOfProduct(product);
    if (!gold || content["payFrom"].toString() != "iphone")
        throw Refusal{"商品不存在"};
    const QString id = orderIdOf(rovane::Clock::now(), int(wallet.orders.size()) + 1);
    wallet.orders.push_back({.id = id, .uid = account.uid, .product = product, .gold = gold});
    return ok(QJsonObject{{"orderId", id}});
}

/// A receipt sent again for an order already credited is taken again, and credits nothing more.
Response notify(World& world, Wallet& wallet, const Request& request) {
    Account& account = world.user(request);
    const QJsonObject content = unscrambled(request, QUrl(world.baseUrl).host());
    const auto found = std::ranges::find(wallet.orders, content["orderId"].toString(), &Order::id);
    if (found == wallet.orders.end() || found->uid != account.uid)
        throw Refusal{"订单不存在"};
    const QByteArray receipt = QByteArray::fromBase64(content["receipt"].toString().toLatin1());
    if (productOfReceipt(receipt) != found->product)
        throw Refusal{"收据无效"};
    if (!found->credited) {
        found->credited = true;
        ++wallet.credits[found->id];
        account.gold += found->gold;
        // The receipt promises the pack's gold once more, in the platform's coins.
        account.coin += found->gold;
        seed(wallet, world, account);
        wallet.recharges[account.uid].prepend(
            QJsonObject{{"amount", found->gold},
                        {"channel", 3},
                        {"dateline", dateline(0)},
                        {"uid", QString::number(account.uid)},
                        {"orderId", found->id},
                        {"tradeNo", found->id},
                        {"note", ""},
                        {"totalFee", QString::number(found->gold / kGoldPerYuan)},
                        {"status", 2}});
    }
    return ok(QJsonObject{{"orderId", found->id}});
}

/// The records of a span of days, newest first, a page at a time from `start`.
Response recordsBetween(const QJsonArray& records, const Request& request, const char* totalKey) {
    const QDate from = QDate::fromString(request.required("stime"), "yyyy-MM-dd");
    const QDate to = QDate::fromString(request.required("etime"), "yyyy-MM-dd");
    const int count = request.required("nums").toInt();
    const int start = request.value("start").toInt();
    QJsonArray inSpan;
    for (const QJsonValue record : records) {
        const QDate day = QDateTime::fromString(record["dateline"].toString(), kDateTime).date();
        if (day >= from && day <= to)
            inSpan.append(record);
    }
    QJsonObject data{{"logs", QJsonArray()}};
    QJsonArray page;
    for (int index = start; index < std::min<int>(start + count, inSpan.size()); ++index)
        page.append(inSpan[index]);
    data["logs"] = page;
    if (totalKey)
        data[totalKey] = inSpan.size();
    return ok(data);
}

qint64 monthlyGoldOfGuard(int level) {
    return kGuardMonthlyGold[size_t(std::clamp(level, 1, int(kGuardMonthlyGold.size())) - 1)];
}

/// The time left at the old level pays for part of whole months at the new one.
struct Upgrade {
    qint64 months = 0;
    qint64 cost = 0;
};

Upgrade upgradeOf(const RoomGuard& guard, int level, qint64 now) {
    const qint64 days = (std::max<qint64>(0, guard.endTime - now) + kDay - 1) / kDay;
    const qint64 credit = monthlyGoldOfGuard(guard.level) * days / 30;
    const qint64 monthly = monthlyGoldOfGuard(level);
    const qint64 months = (credit + monthly - 1) / monthly;
    return {months,
            std::max(kLeastUpgradeCost, months * monthly - monthlyGoldOfGuard(guard.level) / 30 * days)};
}

QJsonObject guardJson(const Account& account, const Room& room, qint64 now) {
    const RoomGuard guard = account.guards.value(room.id);
    return {{"uid", QString::number(account.uid)},
            {"roomid", QString::number(room.id)},
            {"anchorname", room.nickname},
            {"level", guard.level},
            {"createtime", guard.createTime},
            {"endtime", guard.endTime},
            {"remaintime", std::max<qint64>(0, guard.endTime - now)}};
}

/// Opens, renews or upgrades a guard, for exactly the price that the client's tables give.
Response purchaseGuard(World& world, const Request& request) {
    Account& account = world.user(request);
    const Room& room = world.room(request.required("roomid").toInt());
    const auto purchase = GuardPurchase(request.required("type").toInt());
    const int level = request.required("level").toInt();
    const qint64 months = request.required("time").toLongLong();
    const qint64 cost = request.required("cost").toLongLong();
    if (level < 1 || level > int(kGuardMonthlyGold.size()) || months < 1)
        throw Refusal{"参数错误"};
    const qint64 now = rovane::Clock::now().toSecsSinceEpoch();
    RoomGuard& guard = account.guards[room.id];
    const bool running = guard.endTime > now;
    qint64 price = months * monthlyGoldOfGuard(level);
    switch (purchase) {
    case GuardPurchase::Open:
        if (running)
            throw Refusal{"您已是守护，请续费或升级"};
        break;
    case GuardPurchase::Renew:
        if (!running || guard.level != level)
            throw Refusal{"没有可续费的守护"};
        break;
    case GuardPurchase::Upgrade: {
        if (!running || guard.level >= level)
            throw Refusal{"没有可升级的守护"};
        const Upgrade upgrade = upgradeOf(guard, level, now);
        if (upgrade.months != months)
            throw Refusal{"价格已变动，请重新选择"};
        price = upgrade.cost;
        break;
    }
    default:
        throw Refusal{"参数错误"};
    }
    if (cost != price)
        throw Refusal{"价格已变动，请重新选择"};
    if (price >= kGuardedSpending && !account.spendingVerified)
        throw Refusal{"为了您的账户安全，请先验证手机", kSafetyCheck};
    if (account.gold < price)
        throw Refusal{"金币不足"};
    account.gold -= price;
    if (purchase == GuardPurchase::Renew) {
        guard.endTime += months * kMonth;
    } else {
        guard = {.level = level, .createTime = now, .endTime = now + months * kMonth};
    }
    return ok(guardJson(account, room, now));
}

/// The room's guards: the accounts that hold one, highest first, then the made-up ones.
Response guardsOfRoom(World& world, const Request& request) {
    const Room& room = world.room(request.capture(0));
    const qint64 now = rovane::Clock::now().toSecsSinceEpoch();
    std::vector<std::pair<int, QJsonObject>> guards;
    for (const Account& account : world.accounts) {
        const RoomGuard guard = account.guards.value(room.id);
        if (guard.endTime > now)
            guards.push_back(
                {guard.level, QJsonObject{{"nickname", account.nickname},
                                          {"avatar", world.avatarUrl(account.uid, account.avatarName)},
                                          {"level", guard.level}}});
    }
    std::ranges::stable_sort(guards, std::greater<>(), &std::pair<int, QJsonObject>::first);
    static const QStringList names{"守护者阿狸", "夜空之星", "一只鱼", "晨曦", "糖果屋",  "北极熊",
                                   "小夏天",     "风之子",   "青柠",   "木木", "路过的猫"};
    QJsonArray list;
    for (const auto& [level, guard] : guards)
        list.append(guard);
    for (int number = 0; number < int(kDemoGuardLevels.size()) && room.id % 4 != 3; ++number) {
        const int uid = 800'001 + (room.id + number) % 97;
        list.append(QJsonObject{{"nickname", names[number]},
                                {"avatar", world.avatarUrl(uid)},
                                {"level", kDemoGuardLevels[size_t(number)]}});
    }
    const int count = std::max(0, request.capture(1));
    while (list.size() > count)
        list.removeLast();
    return ok(QJsonObject{{"guard", list}});
}

}  // namespace

void addPayRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    Wallet& wallet = sandbox.part<Wallet>();
    server.post("user/charge.itunes.order",
                [&world, &wallet](const Request& request) { return order(world, wallet, request); });
    server.post("user/charge.itunes.notify",
                [&world, &wallet](const Request& request) { return notify(world, wallet, request); });
    // The guard's calls carry no token: the platform knows the viewer by the session's cookie.
    server.post("user/guard.status", [&world](const Request& request) {
        const Account& account = world.user(request);
        return ok(guardJson(account, world.room(request.required("roomid").toInt()),
                            rovane::Clock::now().toSecsSinceEpoch()));
    });
    server.post("user/guard.purchase",
                [&world](const Request& request) { return purchaseGuard(world, request); });
    server.get("static/v2.1/room/guardlist/{}/{}.json",
               [&world](const Request& request) { return guardsOfRoom(world, request); });
    server.post("user/log.charge", [&world, &wallet](const Request& request) {
        const Account& account = world.user(request);
        seed(wallet, world, account);
        return recordsBetween(wallet.recharges[account.uid], request, nullptr);
    });
    server.post("user/log.giftuse", [&world, &wallet](const Request& request) {
        const Account& account = world.user(request);
        seed(wallet, world, account);
        return recordsBetween(wallet.giftUses[account.uid], request, "cnt");
    });
    server.post("anchor/guess.userList", [&sandbox, &world, &wallet](const Request& request) {
        const Account& account = world.user(request);
        seed(wallet, world, account);
        QJsonArray bets = betRecordsOf(sandbox, account.uid);
        for (const QJsonValue bet : wallet.bets[account.uid])
            bets.append(bet);
        return ok(QJsonObject{
            {"list", pageOf(bets, request.required("rows").toInt(), request.required("pages").toInt(),
                            [](const QJsonValue& bet) { return bet; })}});
    });
}

int creditsOfOrder(Sandbox& sandbox, const QString& orderId) {
    return sandbox.part<Wallet>().credits.value(orderId);
}

void recordGiftUse(Sandbox& sandbox, const Account& sender, const Room& room, const QString& giftName,
                   qint64 count) {
    Wallet& wallet = sandbox.part<Wallet>();
    seed(wallet, sandbox.world, sender);
    QJsonArray& uses = wallet.giftUses[sender.uid];
    uses.prepend(QJsonObject{{"count", count},
                             {"dateline", dateline(0)},
                             {"name", giftName},
                             {"nickname", room.nickname},
                             {"orderid", QString("G%1").arg(kSeededGifts + ++wallet.giftsRecorded)},
                             {"uid", sender.uid}});
}

}  // namespace sandbox
