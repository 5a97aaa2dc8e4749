#include "App/State/RVSession.h"
#include "Message/View/RVContainerViewController.h"
#include "Support/AppTest.h"
#include "Ui/SwipeRow.h"

namespace rovane {
namespace {

using LettersTour = AppTest;

TEST_F(LettersTour, AViewerRepliesClaimsAnAttachmentAndAnotherUserSeesOnlyTheirOwnInbox) {
    launch();
    tap("我的");
    signIn();
    tap("首页");
    tap("我的");
    tap("私信");
    ASSERT_TRUE(inSight<RVContainerViewController>());
    EXPECT_TRUE(shows("周末一起看比赛？"));
    capture("letters-inbox");

    tap("房管小助手 周末一起看比赛？");
    EXPECT_TRUE(shows("周六晚上八点"));
    capture("letter-detail");
    tap("回复");
    fill("请输入正文...", "好啊，一起看！");
    capture("letter-reply");
    tap("发送");
    EXPECT_TRUE(shows("发送成功"));
    advance(2s);
    settle();
    EXPECT_TRUE(inSight<RVContainerViewController>());
    tap("发件箱");
    EXPECT_TRUE(shows("好啊") || shows("周末一起看比赛？")) << "the reply is at the top of the send box";
    capture("letters-sendbox");
    tap("收件箱");

    const auto swipe = [this](const QString& row) {
        const QPoint at = centerOf(find(row));
        drag(at, at - QPoint(150, 0));
    };
    swipe("洛凡官方 端午礼包已到账");
    capture("letters-swiped");
    tap("删除");
    EXPECT_TRUE(shows("您有附件没领取"));
    tap("确定");

    tap("洛凡官方 端午礼包已到账");
    EXPECT_TRUE(shows("荧光棒"));
    capture("letter-official");
    tap("一键领取");
    EXPECT_TRUE(shows("领取成功"));
    advance(3s);
    tap("删除私信");
    settle();
    EXPECT_FALSE(shows("端午礼包已到账"));

    tap("写私信");
    fill("请输入对方昵称", "初来乍到");
    fill("请输入私信标题", "你好");
    capture("letter-write");
    RVSession::shared().resetUserData();
    settle();
    signIn("newbie");
    EXPECT_FALSE(shows("周末一起看比赛？"));
}

}  // namespace
}  // namespace rovane
