#include "App/State/RVDBManager.h"
#include "Home/Model/HomeTool.h"
#include "Support/EndpointTest.h"

namespace rovane {
namespace {

using namespace HomeTool;
class HomeToolTest : public EndpointTest {
protected:
    Lifetime owner_;
};

TEST_F(HomeToolTest, EveryHomeOperationSendsItsRequest) {
    expectWire({
        {"launch ad", [] { loadAppAD({}); }, "GET", "public/app/loadingad/1", "", ""},
        {"review status", [] { checkAppStatus({}); }, "GET", "static/v2.1/appstatus.json", "", ""},
        {"update", [] { checkUpdate({}); }, "POST", "touch/apps.version", "",
         "IMEI=*&m=$model&type=1&v=$system&version=$ver"},
        {"launch activity", [] { loadAppActive(false, {}); }, "GET", "static/v2.1/ads/app.active/1/0/0.json",
         "position=app.active", ""},
        {"search", [] { searchByKeywords("王者", "2", 1, 20, {}); }, "GET", "touch/search",
         "t=2&q=王者&page=1&nums=20", ""},
        {"suggestions without a text", [] { searchSuggest({}, {}); }, "GET", "zsearch/suggest", "q=", ""},
        {"hot words", [] { hotSearch(false, {}); }, "GET", "touch/search/v2.1/hotwords.json", "", ""},
        {"tags", [] { recomendSearch(false, {}); }, "GET", "touch/v2.1/search.tags_recommend", "limit=3", ""},
        {"union", [] { searchUnionWithKeyword("猫", {}); }, "GET", "zsearch/union", "q=猫", ""},
        {"videos", [] { searchType(SearchKind::Video, "猫", 2, {}); }, "GET", "zsearch/video",
         "q=猫&page=2&num=20", ""},
        {"rooms", [] { searchType(SearchKind::Room, "猫", 1, {}); }, "GET", "zsearch/room",
         "q=猫&page=1&num=20", ""},
        {"another kind", [] { searchType(static_cast<SearchKind>(3), "猫", 1, {}); }, "GET", "zsearch/anchor",
         "q=猫&page=1&num=20", ""},
        {"banners", [] { loadAppBanner(false, {}); }, "GET", "static/v2.1/index/banner/ios.json", "", ""},
        {"recommendations", [] { loadAppIndex(false, {}); }, "GET", "static/v2.2/live/index/recommend.json",
         "", ""},
        {"hot swap", [] { replaceHotWithIds("101,102", {}); }, "GET", "touch/v2.1/index/hot.json",
         "roomIds=101,102", ""},
        {"hot games", [] { loadHotGames(false, {}); }, "GET", "static/v2.1/recommend/game.json", "", ""},
        {"entertainment banners", [] { loadBaibianRecommend({}); }, "GET", "static/v2.1/gamer/banner.json",
         "", ""},
        {"entertainment areas", [] { loadBaibianArea({}); }, "GET", "static/v2.1/live/gamer/recommend.json",
         "", ""},
        {"anchor rank", [] { loadBaibianAnchorRank({}); }, "GET", "static/v2.1/rank/65/anchor.json", "", ""},
        {"user rank", [] { loadBaibianUserRank({}); }, "GET", "static/v2.1/rank/user.json", "", ""},
        {"programmes", [] { programeReverse(false, {}); }, "GET", "static/v2.1/program/app.json", "", ""},
        {"reservation", [] { reportProgrameReverseForId("9", {}); }, "GET", "public/program/subscribe",
         "id=9", ""},
        {"channel games", [] { loadGame2List({}); }, "GET", "static/v2.1/game.lists/app.json", "", ""},
        {"all games", [] { loadGameList(999, 1, false, {}); }, "GET", "static/v2.1/game/lists/999/1.json", "",
         ""},
        {"game rooms", [] { loadLiveListWithCategory("65", 20, 1, {}); }, "GET",
         "static/v2.1/game/live/65/20/1.json", "", ""},
        {"channel rooms", [] { loadLivesByChannelID(true, "116", 20, 2, false, {}); }, "GET",
         "static/v2.1/chan/live/116/20/2.json", "", ""},
        {"rooms of a game", [] { loadLivesByChannelID(false, "116", 20, 2, false, {}); }, "GET",
         "static/v2.1/game/live/116/20/2.json", "", ""},
        {"all rooms", [] { loadLiveList(20, 1, false, {}); }, "GET", "static/v2.1/live/list/20/1.json", "",
         ""},
    });
}

TEST_F(HomeToolTest, TheGameListsOwnCacheTakesThePlaceOfTheRequest) {
    constexpr auto path = "static/v2.1/game/lists/999/1.json";
    QStringList ends;
    const Callbacks counting{
        .owner = &owner_,
        .success = [&](const Json& reply) { ends += reply["data"]["from"].safeString(); },
        .error = [&](const Json&) { ends += "error"; }};
    server.override(path, sandbox::refused("维护中"));
    loadGameList(999, 1, true, counting);
    drain();
    EXPECT_EQ(ends, QStringList{"error"});
    EXPECT_TRUE(RVDBManager::shared().valueForKey(path).isNull()) << "an error is not stored";

    server.override(path, sandbox::ok(QJsonObject{{"from", "network"}}));
    loadGameList(999, 1, false, counting);
    drain();
    EXPECT_EQ(RVDBManager::shared().valueForKey(path)["data"]["from"].safeString(), "network")
        << "stored even without the cache";

    server.forgetRequests();
    loadGameList(999, 1, true, counting);
    EXPECT_EQ(ends, (QStringList{"error", "network", "network"})) << "at once";
    drain();
    EXPECT_EQ(ends.size(), 3);
    EXPECT_TRUE(server.requests(path).empty());
}

TEST_F(HomeToolTest, TheClientsCacheAnswersFirstAndTheNetworkAfter) {
    constexpr auto path = "static/v2.1/index/banner/ios.json";
    RVDBManager::shared().cacheForKey(path,
                                      QJsonObject{{"code", 0}, {"data", QJsonObject{{"from", "store"}}}});
    server.override(path, sandbox::ok(QJsonObject{{"from", "network"}}));
    QStringList ends;
    loadAppBanner(true, {.owner = &owner_,
                         .success = [&](const Json& reply) { ends += reply["data"]["from"].safeString(); }});
    drain();
    EXPECT_EQ(ends, (QStringList{"store", "network"}));
    EXPECT_EQ(RVDBManager::shared().valueForKey(path)["data"]["from"].safeString(), "network");
}

TEST_F(HomeToolTest, TheAdhocCheckAsksTheDistributionServiceWithItsKey) {
    quit();
    constexpr auto key = "0123456789abcdef0123456789abcdef";
    sandbox.clientSettings["adhocUpdate"] = QJsonObject{{"baseUrl", world.baseUrl}, {"apiKey", key}};
    launch();
    EXPECT_EQ(adhocServiceUrl(), world.baseUrl);

    QStringList ends;
    const Callbacks counting{.owner = &owner_,
                             .success = [&](const Json&) { ends += "success"; },
                             .error = [&](const Json&) { ends += "error"; },
                             .failure = [&] { ends += "failure"; }};
    server.override("apiv1/app/getAppKeyByShortcut", sandbox::refused("无此应用", 100));
    checkAdhocUpdate(counting);
    drain();
    EXPECT_EQ(ends, QStringList{"success"});
    const sandbox::Request sent = server.requests("apiv1/app/getAppKeyByShortcut").back();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.form, (sandbox::Fields{{"shortcut", "varizo"}, {"_api_key", key}}));
    EXPECT_TRUE(sent.query.isEmpty());

    server.drop("apiv1/app/getAppKeyByShortcut");
    checkAdhocUpdate(counting);
    drain();
    EXPECT_EQ(ends, (QStringList{"success", "failure"}));

    quit();
    sandbox.clientSettings["adhocUpdate"] = QJsonObject{{"baseUrl", "updates.example.com"}};
    launch();
    EXPECT_EQ(adhocServiceUrl(), "https://updates.example.com") << "HTTPS unless the setting says otherwise";
}

}  // namespace
}  // namespace rovane
