#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Room/Model/LiveTool.h"
#include "Support/EndpointTest.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

struct Answer {
    int code = -1;
    QString message;
    Json data;
};

class GuardPurchases : public EndpointTest {
protected:
    Answer buy(int room, int type, int level, int months, qint64 cost) {
        Answer answer;
        const auto keep = [&answer](const Json& reply) {
            answer = {reply["code"].safeInt(), reply["message"].safeString(), reply["data"]};
        };
        LiveTool::payGuard(QString::number(room), type, level, months, cost,
                           {.owner = &RVGlobalObject::shared(), .success = keep, .error = keep});
        drain();
        return answer;
    }
    sandbox::Account& demo() { return *world.findAccount("demo"); }
};

TEST_F(GuardPurchases, TheViewerIsKnownByTheSessionAndPaysExactlyTheTablesPrice) {
    constexpr int room = 100;
    const qint64 gold = demo().gold;
    struct Case {
        const char* what;
        int type, level, months;
        qint64 cost;
        const char* message;
    };
    const std::vector<Case> refused{
        {"a cost of none", 1, 1, 1, 0, "价格已变动，请重新选择"},
        {"a cost below zero", 1, 1, 1, -6000, "价格已变动，请重新选择"},
        {"a discount", 1, 1, 3, 17000, "价格已变动，请重新选择"},
        {"a level past the highest", 1, 99, 1, 6000, "参数错误"},
        {"no months", 1, 1, 0, 0, "参数错误"},
        {"a renewal of nothing", 2, 1, 1, 6000, "没有可续费的守护"},
        {"an upgrade of nothing", 3, 2, 1, 63000, "没有可升级的守护"},
    };
    for (const Case& test : refused) {
        const Answer answer = buy(room, test.type, test.level, test.months, test.cost);
        EXPECT_EQ(answer.message, test.message) << test.what;
        EXPECT_NE(answer.code, 0) << test.what;
    }
    EXPECT_EQ(demo().gold, gold) << "nothing was charged";

    const Answer opened = buy(room, 1, 1, 1, 6000);
    ASSERT_EQ(opened.code, 0) << opened.message.toStdString();
    EXPECT_EQ(opened.data["level"].safeInt(), 1);
    EXPECT_EQ(opened.data["remaintime"].safeInteger(), 30 * 86400);
    EXPECT_EQ(opened.data["anchorname"].safeString(), world.room(room).nickname);
    EXPECT_EQ(demo().gold, gold - 6000);
    const sandbox::Request sent = server.requests("guard.purchase").back();
    EXPECT_FALSE(sent.has("sid")) << "the call carries no token";
    EXPECT_FALSE(sent.cookies.value("session").isEmpty());

    // A level-1 guard with 30 days left becomes a 剑士 for 63000, once the phone has been checked.
    EXPECT_EQ(buy(room, 3, 2, 1, 63000).code, 210);
    demo().spendingVerified = true;
    const Answer upgraded = buy(room, 3, 2, 1, 63000);
    ASSERT_EQ(upgraded.code, 0) << upgraded.message.toStdString();
    EXPECT_EQ(upgraded.data["level"].safeInt(), 2);
    EXPECT_EQ(demo().gold, gold - 6000 - 63000);

    EXPECT_EQ(buy(room, 2, 2, 3, 207000).message, "金币不足");
    const Answer renewed = buy(room, 2, 2, 1, 69000);
    ASSERT_EQ(renewed.code, 0) << renewed.message.toStdString();
    EXPECT_EQ(renewed.data["remaintime"].safeInteger(), 60 * 86400);
}

TEST_F(GuardPurchases, TheListNamesTheRoomsGuardsAndAGuestHasNone) {
    Json guards;
    LiveTool::loadRoomGuardListWithRoomId(
        QString::number(sandbox::kPortraitRoom), 1000,
        {.owner = &RVGlobalObject::shared(),
         .success = [&](const Json& reply) { guards = reply["data"]["guard"]; }});
    drain();
    ASSERT_FALSE(guards.safeArray().empty());
    EXPECT_EQ(guards.at(0)["nickname"].safeString(), demo().nickname) << "the demo viewer guards this room";
    EXPECT_EQ(guards.at(0)["level"].safeInt(), 4);

    int code = 0;
    RVSession::shared().resetUserData();
    LiveTool::userGuardStatus(QString::number(sandbox::kPortraitRoom),
                              {.owner = &RVGlobalObject::shared(),
                               .error = [&](const Json& reply) { code = reply["code"].safeInt(); }});
    drain();
    EXPECT_NE(code, 0) << "signed out, the session names nobody";
}

}  // namespace
}  // namespace rovane
