#include "App/State/RVSession.h"
#include "Common/Model/Notifications.h"
#include "Message/Model/RVPrivateLetter.h"
#include "Message/View/LetterBoxList.h"
#include "Message/View/RVComposeLetterControllers.h"
#include "Message/View/RVContainerViewController.h"
#include "Message/View/RVLetterDetailViewController.h"
#include "Message/View/RVOffcialLetterController.h"
#include "Support/AppTest.h"
#include "Ui/SegmentedControl.h"

namespace rovane {
namespace {

TEST(LetterModels, DaysComeNewestFirstAndEachKeepsTheReplyOrder) {
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    const Json reply(QJsonObject{
        {"data",
         QJsonObject{{"list", QJsonObject{
                                  {"2026/06/01", QJsonArray{QJsonObject{{"id", 1}}}},
                                  {"昨天", QJsonArray{QJsonObject{{"id", 2}}, QJsonObject{{"id", 3}}}},
                                  {"2026/06/10", QJsonArray{QJsonObject{{"id", 4}}}},
                                  {"今天", QJsonArray{QJsonObject{
                                               {"id", 5}, {"official", true}, {"hasAttachment", true}}}},
                              }}}}});
    const std::vector<RVPrivateLetter> letters = lettersOfReply(reply, now);
    std::vector<std::pair<qint64, QString>> order;
    for (const RVPrivateLetter& letter : letters)
        order.emplace_back(letter.ID, letter.time);
    EXPECT_EQ(order, (std::vector<std::pair<qint64, QString>>{
                         {5, "今天"}, {2, "昨天"}, {3, "昨天"}, {4, "2026/06/10"}, {1, "2026/06/01"}}));
    EXPECT_TRUE(letters[0].isAttachmentPending());
    EXPECT_FALSE(letters[1].official || letters[1].refuse || letters[1].isAttachmentPending())
        << "a letter without the flags is a plain one";
    EXPECT_TRUE(lettersOfReply(Json(QJsonObject{{"data", QJsonObject{{"total", 0}}}}), now).empty());
}

TEST(LetterModels, ADetailWithoutAnAttachmentHasNoBundle) {
    EXPECT_FALSE(RVPrivateLetterDetail::fromJson(Json(QJsonObject{{"id", 3}})).attachment);
    const RVPrivateLetterDetail empty = RVPrivateLetterDetail::fromJson(
        Json(QJsonObject{{"attachment", QJsonObject{{"id", 7}, {"list", QJsonArray{}}}}}));
    ASSERT_TRUE(empty.attachment);
    EXPECT_EQ(empty.attachment->ID, 7);
    EXPECT_TRUE(empty.attachment->list.empty());

    const RVPrivateLetterDetail odd = RVPrivateLetterDetail::fromJson(Json(QJsonObject{
        {"attachment",
         QJsonObject{
             {"id", 8},
             {"list",
              QJsonArray{42, "礼包", QJsonObject{{"name", "荧光棒"}, {"kind", "新道具"}, {"cnt", 2}}}}}}}));
    ASSERT_TRUE(odd.attachment);
    ASSERT_EQ(odd.attachment->list.size(), 1u) << "only the items that are objects";
    EXPECT_EQ(odd.attachment->list[0].name, "荧光棒");
    EXPECT_EQ(odd.attachment->list[0].cnt, 2);
}

class LettersTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        signIn();
        tap("我的");
        tap("私信");
    }

    RVRecieveBoxController* inbox() const { return inSight<RVContainerViewController>()->recieveVC(); }

    void swipe(const QString& row) {
        const QPoint at = centerOf(find(row));
        drag(at, at - QPoint(150, 0));
    }

    std::vector<qint64> inboxIds() const {
        std::vector<qint64> ids;
        for (const RVPrivateLetter& letter : inbox()->dataArr())
            ids.push_back(letter.ID);
        return ids;
    }

    size_t asked(const QString& path) const { return server.requests(path).size(); }

    static constexpr auto kInbox = "user/letter.inbox";
    static constexpr auto kSendBox = "user/letter.outbox";

    /// Letters of one sender each, under the day "今天".
    static QJsonObject days(int first, int count) {
        QJsonArray letters;
        for (int id = first; id < first + count; ++id)
            letters.append(QJsonObject{
                {"id", id}, {"uid", 9000 + id}, {"nickname", "读者"}, {"title", QString("第%1封").arg(id)}});
        return QJsonObject{{"今天", letters}};
    }
    /// Twenty letters of forty.
    static QJsonObject fullPage(int first = 1) {
        return {{"total", 40}, {"logs", QJsonArray{QJsonObject{{"id", first}}}}, {"list", days(first, 20)}};
    }
    void answering(const char* box, std::function<sandbox::Response(int page)> answer) {
        server.restore(box);
        server.override(box, [answer = std::move(answer)](const sandbox::Request& request) {
            return answer(request.value("page").toInt());
        });
    }
    void pullDown() {
        wheel({187, 400}, -40);
        drag({187, 250}, {187, 550});
        settle();
    }
    void pullUp() {
        drag({187, 600}, {187, 150});
        settle();
    }
    /// Pulls up until the box is asked for a later page, or gives up.
    bool pullUpUntilAsked(const char* box) {
        const size_t before = asked(box);
        for (int pull = 0; pull < 10 && asked(box) == before; ++pull)
            pullUp();
        return asked(box) == before + 1;
    }
};

TEST_F(LettersTest, AFailedDeleteOrRefusalPutsTheRowAndTheFlagsBack) {
    const std::vector<qint64> before = inboxIds();
    server.override("user/letter.delete", sandbox::refused("删除失败，请稍后再试"));
    swipe("初来乍到 请教一下");
    tap("删除");
    EXPECT_TRUE(shows("删除失败，请稍后再试"));
    EXPECT_EQ(inboxIds(), before);

    server.drop("user/letter.set");
    swipe("初来乍到 请教一下");
    tap("拒收");
    EXPECT_TRUE(shows("请检查网络"));
    EXPECT_FALSE(shows("已拒收"));

    server.restore("user/letter.set");
    swipe("初来乍到 请教一下");
    tap("拒收");
    EXPECT_TRUE(shows("已拒收"));
    swipe("初来乍到 请教一下");
    EXPECT_TRUE(shows("接收")) << "a refused sender can be accepted again";
}

TEST_F(LettersTest, AReplyThatSaysItBroughtNoLettersAddsNone) {
    // Each page's days hold letters; what says whether the page brought any is its total on a refresh and
    // its log on a later page.
    for (const QJsonObject& laterPage :
         {QJsonObject{{"total", 21}, {"logs", QJsonArray{}}, {"list", days(21, 1)}},
          QJsonObject{{"total", 21}, {"list", days(21, 1)}}}) {
        answering(kInbox, [laterPage](int page) { return sandbox::ok(page == 1 ? fullPage() : laterPage); });
        pullDown();
        ASSERT_EQ(inbox()->dataArr().size(), 20u);
        const size_t asked = server.requests(kInbox).size();
        ASSERT_TRUE(pullUpUntilAsked(kInbox));
        EXPECT_EQ(inbox()->dataArr().size(), 20u) << "nothing of a page that logs no letters";
        pullUp();
        EXPECT_EQ(server.requests(kInbox).size(), asked + 1) << "the list has ended";
    }

    answering(kInbox, [](int) { return sandbox::ok(QJsonObject{{"total", 0}, {"list", days(1, 3)}}); });
    pullDown();
    EXPECT_TRUE(inbox()->dataArr().empty()) << "a box whose total is none is empty";
    EXPECT_TRUE(shows("暂无数据"));
}

TEST_F(LettersTest, ARefusalOrAcceptanceStopsThePagingUntilTheNextPull) {
    answering(kInbox, [](int page) { return sandbox::ok(page == 1 ? fullPage() : fullPage(21)); });
    server.override("user/letter.set", sandbox::ok());
    pullDown();
    swipe("第1封");
    tap("拒收");
    ASSERT_TRUE(shows("已拒收"));
    const size_t asked = server.requests(kInbox).size();
    for (int pull = 0; pull < 5; ++pull)
        pullUp();
    EXPECT_EQ(server.requests(kInbox).size(), asked);
    pullDown();
    EXPECT_TRUE(pullUpUntilAsked(kInbox)) << "a full first page brings the footer back";
}

TEST_F(LettersTest, OnlyTheInboxSaysWhyALaterPageWasRefused) {
    for (const auto& [box, segment, says] :
         {std::tuple{kInbox, "收件箱", true}, std::tuple{kSendBox, "发件箱", false}}) {
        answering(
            box, [](int page) { return page == 1 ? sandbox::ok(fullPage()) : sandbox::refused("信箱繁忙"); });
        tap(segment);
        pullDown();
        ASSERT_TRUE(pullUpUntilAsked(box));
        EXPECT_EQ(bool(shows("信箱繁忙")), says) << segment;
        advance(3s);
    }
}

TEST_F(LettersTest, ClaimingNeedsTheLetterAndDeletingTheLastRowLeavesNoData) {
    server.hold("user/letter.detail");
    tap("洛凡官方 回馈礼包已到账");
    tap("一键领取");
    EXPECT_EQ(asked("get_attachment"), 0u) << "no claim before the bundle's id is known";
    server.release("user/letter.detail");
    settle();
    tap("一键领取");
    ASSERT_EQ(asked("get_attachment"), 1u);
    EXPECT_EQ(server.requests("get_attachment")[0].value("ids"), "501") << "one id, the bundle's";
    advance(3s);
    tap("删除私信");
    settle();

    for (const char* row :
         {"房管小助手 周末一起看比赛？", "洛凡官方 实名认证通过通知", "初来乍到 请教一下"}) {
        swipe(row);
        tap("删除");
    }
    EXPECT_TRUE(inboxIds().empty());
    EXPECT_TRUE(shows("暂无数据"));
    inbox()->refreshData();
    settle();
    EXPECT_TRUE(shows("暂无数据")) << "the platform deleted them all";
}

TEST_F(LettersTest, AnOpenedLetterIsStillReadAtTheNextVisit) {
    const auto readtypeOf = [this](const QString& title) {
        for (const RVPrivateLetter& letter : inbox()->dataArr()) {
            if (letter.title == title)
                return letter.readtype;
        }
        return qint64(-1);
    };
    ASSERT_NE(readtypeOf("周末一起看比赛？"), 1);
    tap("房管小助手 周末一起看比赛？");
    ASSERT_EQ(asked("letter.mark"), 1u);
    EXPECT_EQ(server.requests("letter.mark")[0].value("rf"), "1");
    tap("返回");
    inbox()->refreshData();
    settle();
    EXPECT_EQ(readtypeOf("周末一起看比赛？"), 1);
}

TEST_F(LettersTest, ASecondSignInBuildsNothingTwice) {
    emit Notifications::shared().userSignIn();
    settle();
    EXPECT_EQ(allInSight<SegmentedControl>().size(), 1u);
    EXPECT_EQ(allInSight<RVRecieveBoxController>().size(), 1u);
}

TEST_F(LettersTest, AReplyLeftBeforeItsPopStaysWhereThePersonWent) {
    tap("房管小助手 周末一起看比赛？");
    tap("回复");
    fill("请输入正文...", "好的");
    tap("发送");
    EXPECT_TRUE(shows("发送成功"));
    tap("返回");
    advance(2s);
    settle();
    EXPECT_TRUE(inSight<RVLetterDetailViewController>()) << "the letter stays open";
}

TEST_F(LettersTest, ReplyWaitsForTheLetter) {
    server.override("user/letter.detail", sandbox::refused("系统繁忙"));
    tap("房管小助手 周末一起看比赛？");
    EXPECT_TRUE(shows("请检查网络")) << "the reply's own message is not shown";
    tap("回复");
    EXPECT_FALSE(inSight<RVReplyViewController>()) << "a reply needs the letter's sender and title";
}

TEST_F(LettersTest, WritingChecksTheFieldsAndTheNicknameAndSendsOnce) {
    tap("写私信");
    tap("发送");
    EXPECT_TRUE(shows("请输入收件人"));
    fill("请输入对方昵称", "不存在的人");
    fill("请输入私信标题", "标题");
    tap("发送");
    EXPECT_TRUE(shows("请输入内容"));
    fill("请输入正文...", "<b>加粗</b><script>alert(1)</script>");
    tap("发送");
    EXPECT_TRUE(shows("该用户不存在"));
    EXPECT_EQ(asked("letter.write"), 0u);

    // A check that names nobody writes to nobody.
    server.override("user/letter.user_check", sandbox::ok(QJsonObject{}));
    fill("请输入对方昵称", "房管小助手");
    tap("发送");
    EXPECT_EQ(asked("letter.write"), 0u);
    EXPECT_TRUE(inSight<RVWriteLetterViewController>());

    server.restore("user/letter.user_check");
    server.hold("user/letter.write");
    tap("发送");
    tap("发送");
    server.release("user/letter.write");
    settle();
    tap("发送");
    EXPECT_EQ(asked("letter.write"), 1u) << "taps during and after the send send nothing";
    advance(1s);
    settle();
    EXPECT_FALSE(inSight<RVWriteLetterViewController>());

    RVSession::shared().resetUserData();
    settle();
    EXPECT_FALSE(shows("房管小助手")) << "nothing of the last user stays";
    signIn("admin");
    tap("追风少年 标题");
    EXPECT_TRUE(shows("<b>加粗</b><script>alert(1)</script>")) << "markup is shown as text";
}

TEST_F(LettersTest, ALongLetterKeepsItsTextThroughAFailureAndArrivesWhole) {
    tap("写私信");
    fill("请输入对方昵称", "房管小助手");
    fill("请输入私信标题", "长信");
    TextArea* text = inSight<RVWriteLetterViewController>()->textView();
    const QString huge = QString("很长的一封信。").repeated(100000 / 7);
    text->setText(huge);
    server.drop("user/letter.write");
    tap("发送");
    EXPECT_TRUE(shows("请检查网络"));
    EXPECT_EQ(text->text(), huge);
    EXPECT_TRUE(inSight<RVWriteLetterViewController>());

    server.restore("user/letter.write");
    tap("发送");
    EXPECT_TRUE(shows("发送成功")) << "a form of that size is no reason to refuse a letter";
    advance(1s);
    settle();
    tap("发件箱");
    tap("房管小助手 长信");
    const auto* detail = inSight<RVLetterDetailViewController>();
    ASSERT_TRUE(detail && detail->model());
    EXPECT_EQ(detail->model()->content, huge);
}

}  // namespace
}  // namespace rovane
