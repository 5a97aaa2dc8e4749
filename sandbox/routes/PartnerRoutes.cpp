#include "Platform/Clock.h"
#include "sandbox/ChatServer.h"
#include "sandbox/routes/Routes.h"

#include <set>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr int kPcGame = 13;
constexpr int kMobileGame = 105;
/// The clues that a viewer may gain in a day.
constexpr qint64 kCluesADay = 10;
/// Prizes with a count of at most this are exchanged in the evening only.
constexpr qint64 kRegularCount = 99999;
constexpr int kEveningFrom = 19;
/// A demo viewer has watched this long today when the sandbox starts.
constexpr qint64 kDemoWatched = 1500;
constexpr auto kWatchCheck = 60s;

struct Pack {
    qint64 needTime;
    QString name;
};

const std::vector<Pack>& packs() {
    static const std::vector<Pack> list{{600, "观看礼包·青铜宝箱"},
                                        {1800, "观看礼包·白银宝箱"},
                                        {3600, "观看礼包·黄金宝箱"},
                                        {7200, "观看礼包·钻石宝箱"}};
    return list;
}

struct Prize {
    QString key;
    QString name;
    qint64 price;
    qint64 count;
    QString emoji;
};

const std::vector<Prize>& prizes() {
    static const std::vector<Prize> list{
        {"zhusha", "朱砂*3", 5, 100000, "🧧"},     {"yuxi", "玉玺碎片*2", 8, 100000, "💠"},
        {"jiangling", "将灵*5", 10, 100000, "🪙"}, {"wujiang", "武将体验卡", 3, 500, "🎴"},
        {"pifu", "限定皮肤碎片", 6, 300, "👘"},       {"zuoji", "坐骑体验卡", 4, 800, "🐎"},
        {"jiuniang", "桃园酒酿*3", 2, 2000, "🍶"},
    };
    return list;
}

/// A task of the treasure hunt and its goal.
struct Task {
    qint64 count = 0;
    qint64 claimed = 0;
};

struct GameAccount {
    QString account;
    QString serverId;
    QString serverName;
};

/// What the partner game knows of one viewer.
struct Player {
    qint64 watched = kDemoWatched;
    /// While the viewer watches in a room of the partner game.
    std::optional<QDateTime> watchingSince;
    int watchingRoom = 0;
    std::map<QString, Task> tasks{{"watch", {}}, {"chat", {}}, {"coin", {}}, {"gold", {}}};
    qint64 curNum = 0;
    qint64 monthNum = 0;
    qint64 gainedToday = 0;
    std::optional<GameAccount> bound;
    /// The pack accounts of the two editions.
    std::map<int, GameAccount> packAccounts;
    std::map<int, std::set<qint64>> claimedPacks;
};

qint64 goalOf(const QString& task) {
    static const std::map<QString, qint64> goals{{"watch", 2}, {"chat", 5}, {"coin", 1}, {"gold", 2}};
    return goals.at(task);
}

QMap<QString, QString> serversOf(int game) {
    if (game == kMobileGame)
        return {{"1", "手游一区 桃园结义"}, {"2", "手游二区 三顾茅庐"}, {"3", "手游三区 草船借箭"}};
    return {{"1", "一区 群雄逐鹿"}, {"2", "二区 官渡之战"}, {"10", "十区 赤壁鏖兵"}, {"9", "九区 七擒七纵"}};
}

/// The partner game's servers: its API on the platform, its prize list, and its commands on the chat,
/// whose server counts how long each viewer watches its rooms.
class PartnerGame {
public:
    explicit PartnerGame(Sandbox& sandbox) : world_(sandbox.world), chat_(sandbox.part<ChatServer>()) {
        chat_.handleCommand("sgsonlinetm",
                            [this](const ChatSender& from, const QJsonObject&) { tellPacks(from); });
        chat_.handleCommand("sgsontime", [this](const ChatSender& from, const QJsonObject& command) {
            from.reply({{"cmdid", "sgsontime"},
                        {"onlinetm", watchedOf(from)},
                        {"level", command["level"].toVariant().toLongLong()}});
        });
        chat_.handleCommand("sgsget", [this](const ChatSender& from, const QJsonObject& command) {
            claimPack(from, command);
        });
        chat_.watchCommand("chatmessage",
                           [this](const ChatSender& from, const QJsonObject&) { countTask(from, "chat"); });
        chat_.watchCommand("Gift.Use", [this](const ChatSender& from, const QJsonObject& command) {
            countTask(from, command["pid"].toVariant().toInt() == 1 ? "coin" : "gold");
        });
        watchCheck_.startRepeating(kWatchCheck, [this] { stopCountingTheGone(); });
    }

    Player& player(const QString& uid) {
        if (!world_.findAccount(uid.toInt()))
            throw Refusal{"用户不存在"};
        return players_[uid.toLongLong()];
    }

    QJsonObject taskState(Player& player) {
        player.tasks["watch"].count = watchedOf(player) >= 3600 ? 2 : watchedOf(player) >= 1800 ? 1 : 0;
        const auto target = [this, &player](const QString& name, const char* countKey) {
            const Task& task = player.tasks[name];
            const qint64 goal = goalOf(name);
            const int type = task.count < goal ? 0 : task.claimed < goal ? 1 : 2;
            QJsonObject json{{"actReward", task.claimed}, {"targetType", type}, {"forwardTotal", goal}};
            json[countKey] = name == "watch" ? watchedOf(player) : task.count;
            return json;
        };
        QJsonObject state{
            {"isBind", player.bound.has_value()},   {"curNum", player.curNum},
            {"monthNum", player.monthNum},          {"watch", target("watch", "watchedSeconds")},
            {"chat", target("chat", "chatCounts")}, {"coin", target("coin", "coinCounts")},
            {"gold", target("gold", "goldCounts")}};
        if (player.bound)
            state["bindInfo"] =
                QJsonObject{{"account", player.bound->account}, {"aid", player.bound->serverId}};
        return state;
    }

    /// One clue of the task, and how many are left to claim.
    QJsonObject claimClue(Player& player, const QString& name) {
        if (!player.tasks.contains(name))
            throw Refusal{"任务不存在"};
        taskState(player);
        Task& task = player.tasks[name];
        const qint64 goal = goalOf(name);
        if (task.count < goal)
            throw Refusal{"任务尚未完成"};
        if (task.claimed >= goal)
            throw Refusal{"该任务的线索已领取"};
        if (player.gainedToday >= kCluesADay)
            throw Refusal{"今天的线索已达上限"};
        ++task.claimed;
        ++player.gainedToday;
        ++player.curNum;
        ++player.monthNum;
        return {
            {"remainReward", goal - task.claimed}, {"curNum", player.curNum}, {"monthNum", player.monthNum}};
    }

    QJsonObject exchange(Player& player, const QString& key) {
        if (!player.bound)
            throw Refusal{"请先绑定三国杀账号"};
        const auto prize = std::ranges::find(prizes(), key, &Prize::key);
        if (prize == prizes().end())
            throw Refusal{"奖品不存在"};
        if (prize->count <= kRegularCount && rovane::Clock::now().time().hour() < kEveningFrom)
            throw Refusal{"限时兑换仅在19:00 ~ 24:00开放"};
        if (player.curNum < prize->price)
            throw Refusal{"线索不足"};
        player.curNum -= prize->price;
        return {{"curNum", player.curNum}};
    }

    QJsonObject prizeList() const {
        QJsonObject data;
        for (int index = 0; const Prize& prize : prizes()) {
            data[QString::number(++index)] = QJsonObject{{"key", prize.key},
                                                         {"name", prize.name},
                                                         {"price", prize.price},
                                                         {"count", prize.count},
                                                         {"img", world_.iconUrl(prize.emoji)}};
        }
        return {{"data", data}};
    }

    QJsonObject accountOf(Player& player, int game) {
        const auto found = player.packAccounts.find(game);
        if (found == player.packAccounts.end())
            return {{"account", ""}, {"server_id", ""}, {"server_name", ""}};
        return {{"account", found->second.account},
                {"server_id", found->second.serverId},
                {"server_name", found->second.serverName}};
    }

private:
    int gameOfRoom(int roomId) {
        const auto room = std::ranges::find(world_.rooms, roomId, &Room::id);
        return room == world_.rooms.end() ? 0 : room->gameId;
    }

    bool isPartnerRoom(int roomId) {
        const int game = gameOfRoom(roomId);
        return game == kPcGame || game == kMobileGame;
    }

    qint64 watchedOf(Player& player) {
        if (player.watchingSince) {
            const QDateTime now = rovane::Clock::now();
            player.watched += player.watchingSince->secsTo(now);
            player.watchingSince = now;
        }
        return player.watched;
    }

    /// A viewer's watching is counted from its first command in a room of the partner game.
    qint64 watchedOf(const ChatSender& from) {
        Player& player = players_[from.uid];
        if (isPartnerRoom(from.roomId) && !player.watchingSince) {
            player.watchingSince = rovane::Clock::now();
            player.watchingRoom = from.roomId;
        }
        return watchedOf(player);
    }

    void stopCountingTheGone() {
        for (auto& [uid, player] : players_) {
            if (!player.watchingSince)
                continue;
            const std::vector<qint64> viewers = chat_.viewersOf(player.watchingRoom);
            if (std::ranges::find(viewers, uid) == viewers.end()) {
                watchedOf(player);
                player.watchingSince.reset();
            }
        }
    }

    void countTask(const ChatSender& from, const QString& task) {
        if (from.uid == 0 || gameOfRoom(from.roomId) != kPcGame)
            return;
        ++players_[from.uid].tasks[task].count;
    }

    QString statusOf(Player& player, int game, const Pack& pack) {
        if (player.claimedPacks[game].contains(pack.needTime))
            return "2";
        return watchedOf(player) >= pack.needTime ? "0" : "-1";
    }

    void tellPacks(const ChatSender& from) {
        const int game = gameOfRoom(from.roomId);
        const qint64 watched = watchedOf(from);
        Player& player = players_[from.uid];
        QJsonObject own;
        if (from.uid != 0 && isPartnerRoom(from.roomId)) {
            for (const Pack& pack : packs()) {
                own[QString::number(pack.needTime)] =
                    QJsonObject{{"name", pack.name}, {"status", statusOf(player, game, pack)}};
            }
        }
        from.reply({{"cmdid", "sgsonlinetm"},
                    {"own", own},
                    {"sgsinfo", accountOf(player, game)},
                    {"onlinetm", watched}});
    }

    void claimPack(const ChatSender& from, const QJsonObject& command) {
        const auto answer = [&from](int code, const QString& message) {
            from.reply({{"cmdid", "sgsget"}, {"code", code}, {"message", message}});
        };
        const int game = gameOfRoom(from.roomId);
        const qint64 level = command["level"].toVariant().toLongLong();
        const QJsonObject info = command["sgsinfo"].toObject();
        const auto pack = std::ranges::find(packs(), level, &Pack::needTime);
        if (from.uid == 0 || !isPartnerRoom(from.roomId) || pack == packs().end())
            return answer(1, "没有这个礼包");
        if (info["account"].toString().trimmed().isEmpty() ||
            !serversOf(game).contains(info["server_id"].toString()))
            return answer(1, "请填写正确的三国杀账号和服务器");
        Player& player = players_[from.uid];
        if (watchedOf(from) < level)
            return answer(1, "观看时长还不够哦");
        if (!player.claimedPacks[game].insert(level).second)
            return answer(1, "您已领取过该礼包");
        player.packAccounts[game] = {info["account"].toString(), info["server_id"].toString(),
                                     info["server_name"].toString()};
        answer(0, "领取成功");
    }

    World& world_;
    ChatServer& chat_;
    std::map<qint64, Player> players_;
    rovane::Timer watchCheck_;
};

}  // namespace

void addPartnerRoutes(Sandbox& sandbox) {
    PartnerGame& game = sandbox.part<PartnerGame>();
    Server& server = sandbox.server;
    server.post("actives/sgs/info.sgstask", [&game](const Request& request) {
        return ok(game.taskState(game.player(request.required("uid"))));
    });
    server.post("actives/sgs/info.sgsbind", [&game](const Request& request) {
        Player& player = game.player(request.required("uid"));
        const QString account = request.value("account").trimmed();
        const QString aid = request.value("aid");
        if (account.isEmpty() || !serversOf(kPcGame).contains(aid))
            throw Refusal{"请填写正确的三国杀账号和服务器"};
        player.bound = GameAccount{account, aid, serversOf(kPcGame).value(aid)};
        return ok(QJsonObject{{"uid", request.value("uid")}, {"aid", aid}, {"account", account}});
    });
    server.post("actives/sgs/info.sgsreward", [&game](const Request& request) {
        return ok(game.claimClue(game.player(request.required("uid")), request.required("type")));
    });
    server.post("actives/sgs/info.sgsgetreward", [&game](const Request& request) {
        return ok(game.exchange(game.player(request.required("uid")), request.required("type")));
    });
    server.get("rovane_list.php", [&game](const Request&) {
        return Response{.body = QJsonDocument(game.prizeList()).toJson(QJsonDocument::Compact),
                        .contentType = "text/html; charset=utf-8"};
    });
    server.get("actives/sgsonlinetm/sgs.serverlist", [&game, &sandbox](const Request& request) {
        const int edition = request.value("gameId") == QString::number(kMobileGame) ? kMobileGame : kPcGame;
        QJsonObject servers;
        const QMap<QString, QString> list = serversOf(edition);
        for (auto server = list.cbegin(); server != list.cend(); ++server)
            servers[server.key()] = server.value();
        QJsonObject reply{{"code", 0}, {"message", "OK"}, {"data", QJsonObject{{"servers", servers}}}};
        if (Account* viewer = sandbox.world.visitor(request))
            reply["account"] = game.accountOf(game.player(QString::number(viewer->uid)), edition);
        return Response{.body = QJsonDocument(reply).toJson(QJsonDocument::Compact)};
    });
}

}  // namespace sandbox
