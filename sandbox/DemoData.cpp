#include "sandbox/DemoData.h"

#include "Platform/Clock.h"
#include "sandbox/World.h"

namespace sandbox {
namespace {

struct Lineup {
    Game game;
    bool portrait;
    /// One room each: "anchor|title".
    QStringList rooms;
};

std::vector<Lineup> lineups() {
    return {
        {{6, "峡谷之巅", "⚔️"},
         false,
         {"老猫打野|国服第一打野，今晚冲千分", "阿泽Zed|中单教学：对线细节全讲透",
          "小鹿辅助|甜妹辅助带你躺赢", "北风解说|秋季赛决赛 二路解说", "大橘不胖|上单铁头娃的快乐日常",
          "七喜同学|水友赛报名中，来就送皮肤", "南山南|明晚八点，不见不散", "暴走的土豆|整活阵容大乱斗"}},
        {{21, "荒岛求生", "🪂"},
         false,
         {"狙神老K|一把狙守到决赛圈", "奶茶三分糖|四排车队缺一，速来", "伏地魔王|零击杀吃鸡挑战",
          "阿飞Fly|新地图首播，落地就刚枪", "山鬼|单人四排 二十杀局", "团子要吃鸡|萌新的第一百次跳伞"}},
        {{13, "群英牌局", "🃏"},
         false,
         {"军师小诸|身份局：内奸的自我修养", "牌桌老白|天梯冲分，逐手讲解", "桃园阿花|新武将试玩，强度如何",
          "半仙算牌|残局挑战第三十关", "铁索连舟|八人军争欢乐场", "闪不停|今天的判定有点玄"}},
        {{45, "方块世界", "🧱"},
         false,
         {"建筑师木木|复刻一座江南水乡", "红石博士|全自动农场开工啦", "矿工阿呆|极限生存第108天",
          "像素小满|和水友一起盖空中城", "夜行者|地下遗迹大冒险", "胖虎搬砖|今天也在给村民打工"}},
        {{28, "极速飞车", "🏎️"},
         false,
         {"漂移大叔|山道计时赛，刷新纪录中", "小旋风|新车测评：直线真的快", "秋名豆腐|手把手教你过发卡弯",
          "氮气少女|道具赛才是真快乐", "零百三秒|车队选拔赛现场", "慢慢开|深夜兜风，听歌聊天"}},
        {{49, "主机单机", "🎮"},
         false,
         {"存档点|年度大作一命通关", "胆小鬼阿布|恐怖游戏，弹幕护体", "怀旧街机厅|童年经典连打十二关",
          "剧情党小林|全收集慢慢玩", "速通的鱼|速通练习，目标一小时", "双人成行|情侣闯关，友尽现场",
          "独立游戏志|本周值得一玩的小品", "手柄战神|无伤挑战最终首领"}},
        {{kEntertainmentGame, "百变娱乐", "🎤"},
         true,
         {"苏苏爱唱歌|点歌台营业中～", "橙子姐姐|下班啦，来聊聊今天", "小雨弹吉他|民谣弹唱，晚风和你",
          "糖糖|新学的舞，第一次跳", "阿茶|深夜电台：说说心里话", "米粒儿|一起做一顿晚饭吧",
          "林间鹿|古风专场，欢迎点歌", "晚晚|陪你写作业的自习室", "旅行的可可|带你逛古城夜市",
          "桃子汽水|猜歌名赢小礼物", "安安|今天画一只小猫", "月亮邮差|读一封远方的来信",
          "栗子|周末的第一杯咖啡", "星野|钢琴即兴，随便听听"}},
        {{kFeaturedGame, "星秀剧场", "🌟"},
         false,
         {"星秀官方|周末音乐会 现场直播", "脱口秀老赵|开放麦：笑不出来算我输", "街舞少年团|齐舞排练日记",
          "魔术师阿K|近景魔术大揭秘", "国乐小馆|琵琶与古筝的对话", "配音间|经典片段一人分饰五角",
          "户外老陈|徒步进山看云海", "美食侦探|巷子里的三十年老店"}},
        {{105, "群英手游", "📱"},
         false,
         {"掌上军师|手游排位：国战连胜中", "指尖小乔|新手教学：一局学会身份场", "云游卧龙|手游活动速刷攻略",
          "阿斗不扶|欢乐成双，开黑来"}},
    };
}

void addRooms(World& world) {
    constexpr int firstAnchorUid = 5000;
    const QStringList cities{"杭州", "成都", "上海", "", "广州", "西安", "长沙", "青岛", "重庆"};
    for (const Lineup& lineup : lineups()) {
        world.games.push_back(lineup.game);
        for (int rank = 0; const QString& entry : lineup.rooms) {
            const int id = kGameRoom + static_cast<int>(world.rooms.size());
            const QString nickname = entry.section('|', 0, 0);
            world.rooms.push_back({
                .id = id,
                .anchorUid = firstAnchorUid + id,
                .nickname = nickname,
                .title = entry.section('|', 1),
                .gameId = lineup.game.id,
                .portrait = lineup.portrait,
                .gender = lineup.portrait || id % 4 == 2 ? 1 : 2,
                .online = (260'000 - id * 7919 % 170'000) / (1 + rank * rank),
                .follows = 3000 + id * 104'729 % 480'000,
                .level = 3 + id * 7 % 28,
                .location = cities[id % cities.size()],
                .notice = "每晚八点准时开播，喜欢就点个订阅吧！文明发言，理性消费。",
                .fansTitle = nickname.left(2) + "粉",
            });
            ++rank;
        }
    }
    world.room(kAwayRoom).status = Room::Away;
    world.room(kWarnedRoom).status = Room::Warned;
    world.room(kRoomWithoutFireworks).fireworks = false;
}

void addAccounts(World& world) {
    constexpr qint64 hour = 3600;
    const qint64 now = rovane::Clock::now().toSecsSinceEpoch();
    world.addAccount({
        .account = "demo",
        .password = kDemoPassword,
        .nickname = "追风少年",
        .mobile = "13800000001",
        .email = "demo@example.com",
        .gender = 2,
        .gold = 200'000,
        .coin = 50'000,
        .tier = 4,
        .tierLevel = 2,
        .level = 12,
        .follows = {101, 108, 120, kAwayRoom, 132, 141, 143, 146},
        .reminders = {101, 141},
        .watched = {{4, 108, now - hour},
                    {3, 141, now - 24 * hour},
                    {2, 120, now - 26 * hour},
                    {1, kAwayRoom, now - 120 * hour}},
        .guards = {{kPortraitRoom,
                    {.level = 4, .createTime = now - 300 * hour, .endTime = now + 420 * hour}}},
    });
    const Account& manager = world.addAccount({
        .account = "admin",
        .password = kDemoPassword,
        .nickname = "房管小助手",
        .mobile = "13800000002",
        .gender = 1,
        .gold = 30'000,
        .coin = 8000,
        .tier = 2,
        .level = 20,
        .follows = {kGameRoom},
    });
    for (Room& room : world.rooms)
        room.managers.insert(manager.uid);
    world.addAccount(
        {.account = "newbie", .password = kDemoPassword, .nickname = "初来乍到", .trusted = false});
    // An anchor who passed the review and has not uploaded a cover yet.
    Room& room = world.room(kAnchorRoom);
    const Account& anchor = world.addAccount({.account = "anchor",
                                              .password = kDemoPassword,
                                              .nickname = room.nickname,
                                              .mobile = "13800000004",
                                              .gender = 1,
                                              .gold = 1000,
                                              .coin = 500,
                                              .level = 8,
                                              .isAnchor = true,
                                              .applyStatus = 1,
                                              .applyLevel = 2,
                                              .roomId = kAnchorRoom,
                                              .hasCover = false});
    room.anchorUid = anchor.uid;
    room.status = Room::Away;
}

}  // namespace

void addDemoData(World& world) {
    addRooms(world);
    addAccounts(world);
}

void addRoomsUpTo(World& world, int count) {
    const size_t demoRooms = world.rooms.size();
    for (size_t index = 0; world.rooms.size() < size_t(count); ++index) {
        Room room = world.rooms[index % demoRooms];
        room.id = kGameRoom + static_cast<int>(world.rooms.size());
        room.anchorUid = world.rooms[demoRooms - 1].anchorUid + room.id;
        room.title += QString(" #%1").arg(room.id);
        room.status = Room::Live;
        world.rooms.push_back(std::move(room));
    }
}

QString viewerName(int number) {
    static const QStringList firsts{"快乐", "熬夜的", "路过的", "一只",   "迷路的", "爱笑的", "隔壁",
                                    "元气", "佛系",   "沉默的", "会飞的", "三分甜", "暴躁"};
    static const QStringList seconds{"小熊", "柠檬", "咸鱼", "老王", "布丁", "企鹅", "西瓜", "橘猫", "少年",
                                     "土豆", "海豚", "汤圆", "刺猬", "芒果", "阿呆", "星星", "锦鲤"};
    const auto index = static_cast<quint32>(number);
    return firsts[index % firsts.size()] + seconds[index % seconds.size()];
}

}  // namespace sandbox
