#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Room/Model/LiveTool.h"
#include "Support/EndpointTest.h"

namespace rovane {
namespace {

using namespace LiveTool;
using LiveToolTest = EndpointTest;

const CaptchaResult kCaptcha{"c", "s", "v"};

TEST_F(LiveToolTest, EveryRoomOperationSendsItsRequest) {
    expectWire({
        {"room", [] { loadRoomInfoWithRoomId("100", {}); }, "GET", "static/v2.1/room/100.json", "sid=$sid",
         ""},
        {"gifts", [] { loadLiveGift("100", {}); }, "GET", "static/v2.1/gifts/100.json", "", ""},
        {"fans rank", [] { loadRoomFansRankWithRoomId("100", 10, {}); }, "GET",
         "static/v2.1/room/fansweekrank/100/10.json", "", ""},
        {"guards", [] { loadRoomGuardListWithRoomId("100", 1000, {}); }, "GET",
         "static/v2.1/room/guardlist/100/1000.json", "", ""},
        {"own guard", [] { userGuardStatus("100", {}); }, "POST", "user/guard.status", "", "roomid=100"},
        {"chat identity", [] { loadChatMsgWithAnchorId("5100", {}); }, "POST", "public/room.viewer", "",
         "uid=5100&sid=$sid"},
        {"try-live chat identity", [] { loadTryLiveChatMsg("5100", {}); }, "POST",
         "public/room.trylive_viewer", "", "uid=5100&sid=$sid"},
        {"activity without a game", [] { loadActivityInfoWithRoomID("100", {}, {}); }, "GET",
         "static/ads/mobile.room.top/100-.json", "", ""},
        {"activity", [] { loadActivityInfoWithRoomID("100", "6", {}); }, "GET",
         "static/ads/mobile.room.top/100-6.json", "", ""},
        {"mutes", [] { loadBlockUsers("100", 20, 1, {}); }, "GET", "user/block.list/100/20-1.json", "", ""},
        {"fans sign-in status", [] { loadFanSignStatus("100", {}); }, "POST", "actives/signin/fans.status",
         "", "roomId=100&sid=$sid"},
        {"fans sign-in", [] { fanSign("100", {}); }, "POST", "actives/signin/fans.sign", "",
         "roomId=100&sid=$sid"},
        {"lottery", [] { getLotteryInfo("100", {}); }, "POST", "actives/lottery/info.6", "",
         "roomId=100&sid=$sid"},
        {"draw", [] { getLotteryTriger("100", {}); }, "POST", "actives/lottery/lottery.6", "",
         "roomId=100&sid=$sid"},
        {"draw after the captcha", [] { getLotteryTriger("100", kCaptcha, {}); }, "POST",
         "actives/lottery/lottery.6", "",
         "roomId=100&sid=$sid&geetest_challenge=c&geetest_seccode=s&geetest_validate=v"},
        {"guard purchase", [] { payGuard("100", 1, 3, 1, 9000, {}); }, "POST", "user/guard.purchase", "",
         "roomid=100&type=1&level=3&time=1&cost=9000"},
        {"quizzes", [] { getGuessList("100", {}); }, "GET", "anchor/guess.list", "roomId=100", ""},
        {"bet", [] { userGuessBetGuessId("g1", 2, 100, {}); }, "POST", "anchor/guess.betting", "",
         "sid=$sid&guessId=g1&answer=2&number=100"},
        {"new videos", [] { loadVideoInfoByHot(false, "7", 2, {}); }, "GET",
         "static/v2.1/video/new/7/20/2.json", "", ""},
        {"hot videos", [] { loadVideoInfoByHot(true, "7", 0, {}); }, "GET",
         "static/v2.1/video/hot/7/20/0.json", "", ""},
        {"location", [] { uploadLocation("浙江", "杭州", 30.25, 120.17, {}); }, "GET", "anchor/data.location",
         "province=浙江&city=杭州&latitude=30.25&longitude=120.17&sid=$sid", ""},
        {"title", [] { editRoomTitle("今晚开黑", 6, {}); }, "POST", "anchor/live_user.editinfo", "",
         "title=今晚开黑&gameId=6&sid=$sid"},
        {"start", [] { startLive({}); }, "GET", "anchor/live_user.startlive", "source=web&sid=$sid&verscr=1",
         ""},
        {"pause", [] { pauseLive({}); }, "GET", "anchor/live_user.pauselive", "source=web&sid=$sid", ""},
        {"stop", [] { stopLive({}); }, "GET", "anchor/live_user.stoplive", "source=web&sid=$sid", ""},
        {"stop trying", [] { stopTryLive({}); }, "GET", "anchor/live_user.stoptrylive", "source=web&sid=$sid",
         ""},
    });
}

TEST_F(LiveToolTest, AGuestStillAsksForTheRoomButNotForAGuardOfNoRoom) {
    RVSession::shared().resetUserData();
    expectWire({{"room", [] { loadRoomInfoWithRoomId("100", {}); }, "GET", "static/v2.1/room/100.json",
                 "sid=", ""}});

    server.forgetRequests();
    bool called = false;
    userGuardStatus("", {.owner = &RVGlobalObject::shared(),
                         .success = [&](const Json&) { called = true; },
                         .error = [&](const Json&) { called = true; },
                         .failure = [&] { called = true; }});
    drain();
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.requests("guard").empty());
}

TEST_F(LiveToolTest, ARoomIdStaysWithinItsPathSegment) {
    server.forgetRequests();
    loadRoomFansRankWithRoomId("1/../../user/user.info", 10, {});
    loadRoomFansRankWithRoomId("..", 10, {});
    drain();
    const std::vector<sandbox::Request> sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "static/v2.1/room/fansweekrank/1/../../user/user.info/10.json");
    EXPECT_TRUE(sent[0].target.contains("1%2F..%2F..%2Fuser%2Fuser.info")) << sent[0].target;
}

}  // namespace
}  // namespace rovane
