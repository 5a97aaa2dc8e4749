#include "App/State/RVSession.h"
#include "Message/View/LetterBoxList.h"
#include "Message/View/RVContainerViewController.h"
#include "Support/AppTest.h"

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
    const std::vector<RVPrivateLetter>& sent = inSight<RVContainerViewController>()->sendVC()->dataArr();
    ASSERT_EQ(sent.size(), 2u) << "the reply is in the send box without a pull";
    EXPECT_EQ(sent.front().title, "周末一起看比赛？");
    EXPECT_EQ(sent.front().time, "今天");
    capture("letters-sendbox");
    tap("收件箱");

    const auto swipe = [this](const QString& row) {
        const QPoint at = centerOf(find(row));
        drag(at, at - QPoint(150, 0));
    };
    swipe("洛凡官方 回馈礼包已到账");
    capture("letters-swiped");
    tap("删除");
    EXPECT_TRUE(shows("您有附件没领取"));
    tap("确定");

    tap("洛凡官方 回馈礼包已到账");
    EXPECT_TRUE(shows("荧光棒"));
    capture("letter-official");
    tap("一键领取");
    EXPECT_TRUE(shows("领取成功"));
    advance(3s);
    tap("删除私信");
    settle();
    EXPECT_FALSE(shows("回馈礼包已到账"));

    tap("写私信");
    fill("请输入对方昵称", "初来乍到");
    fill("请输入私信标题", "你好");
    capture("letter-write");
    tap("返回");
    RVSession::shared().resetUserData();
    settle();
    EXPECT_TRUE(shows("没有登录啊")) << "the letters go with their user";
    capture("letters-signed-out");
    signIn("newbie");
    EXPECT_TRUE(shows("欢迎来到洛凡"));
    EXPECT_FALSE(shows("周末一起看比赛？"));
    EXPECT_EQ(server.requests("letter.inbox").back().cookies.value("session"),
              RVSession::shared().user().token)
        << "the inbox is asked for with the new user's session";
}

}  // namespace
}  // namespace rovane
