#include "Common/Model/Router.h"
#include "Message/Model/MessageRoutes.h"
#include "Message/Model/RVOfficialDetail.h"
#include "Message/Model/RVOfficialNotice.h"
#include "Message/View/RVOfficialController.h"
#include "Message/View/RVOfficialDetailController.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

TEST(RVOfficialDetailTest, TheTemplateIsFilledOnceWithTextsAndTheContentStaysMarkup) {
    const QString pageTemplate = "<h1>%@</h1><i>%@</i><p>%@</p><div style=\"width:100%%\">";
    struct Case {
        RVOfficialDetail detail;
        QString page;
    };
    const std::vector<Case> cases{
        {{"夏日 & <冲榜>", "7月", "签到", "<img src=\"a.jpg\">"},
         "<h1>夏日 &amp; &lt;冲榜&gt;</h1><i>7月</i><p>签到</p><div style=\"width:100%\"><img "
         "src=\"a.jpg\">"},
        // A placeholder inside a text is only text; a missing text leaves its place empty.
        {{"%@ 100%", "%%", {}, "<p>%@</p>"},
         "<h1>%@ 100%</h1><i>%%</i><p></p><div style=\"width:100%\"><p>%@</p>"},
        {{"<script>alert(1)</script>", "\"'", "</p><script>", {}},
         "<h1>&lt;script&gt;alert(1)&lt;/script&gt;</h1><i>&quot;'</i><p>&lt;/p&gt;&lt;script&gt;</p>"
         "<div style=\"width:100%\">"},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(entry.detail.pageHtml(pageTemplate), entry.page) << entry.detail.title.toStdString();
}

TEST(RVOfficialDetailTest, TheReplyIsReadTolerantlyAndNoDataIsADeletedAnnouncement) {
    EXPECT_FALSE(RVOfficialDetail::fromReply(Json::parse(R"({"code":0,"data":null})")).has_value());
    EXPECT_FALSE(RVOfficialDetail::fromReply(Json::parse(R"({"code":0})")).has_value());
    const auto detail = RVOfficialDetail::fromReply(
        Json::parse(R"({"data":{"title":57,"dateline":null,"brief":["x"],"content":"<b>"}})"));
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->title, "57");
    EXPECT_EQ(detail->dateline, "");
    EXPECT_EQ(detail->brief, "");
    EXPECT_EQ(detail->content, "<b>");
}

TEST(RVOfficialNoticeTest, ItemsOfTheSitesOwnPagesAreLeftOutAndHotIsATag) {
    const Json data = Json::parse(R"({"news":[
        {"id":"57","title":"活动","tag":"hot","url":""},
        {"id":58,"title":"网页版","url":"https://www.site.example/news/58.html"},
        {"id":59,"title":"访谈","tag":"HOT"},
        {"id":"60x","title":"公告","tag":"new","url":"https://elsewhere.example/"}]})");
    EXPECT_EQ(RVOfficialNotice::listOf(data, "https://www.site.example"),
              (std::vector<RVOfficialNotice>{{57, "活动", true}, {59, "访谈", false}, {60, "公告", false}}));
}

class AnnouncementTour : public AppTest {
protected:
    static QJsonValue evaluate(web::WebPage& page, const QString& script) {
        return AppTest::evaluate(&page, script);
    }

    RVOfficialDetailController* shownAnnouncement() {
        return dynamic_cast<RVOfficialDetailController*>(screen().topFullScreenPage()->innermostPage());
    }

    /// The page's first picture, once it has been fitted.
    QSize firstPicture(web::WebPage& page) {
        QSize size;
        EXPECT_TRUE(waitUntil([&] {
            const QJsonValue fitted =
                evaluate(page,
                         "document.images.length && document.images[0].align === 'left'"
                         " ? [document.images[0].width, document.images[0].height] : null");
            if (fitted.isArray())
                size = {fitted[0].toInt(), fitted[1].toInt()};
            return !size.isEmpty();
        }));
        return size;
    }
};

TEST_F(AnnouncementTour, AJumpCodeShowsTheAnnouncementOnTheMeTabWithItsWidePictureFitted) {
    launch();
    EXPECT_TRUE(Router::shared().jumpToURL("#gonggao#57", "横幅"));
    settle();
    RVOfficialDetailController* announcement = shownAnnouncement();
    ASSERT_NE(announcement, nullptr);
    ASSERT_NE(announcement->page(), nullptr);
    EXPECT_EQ(server.requests("news/detail/").back().path, "static/v2.1/news/detail/57.json");
    EXPECT_TRUE(shows("主播挑战赛 & 人气冲榜 <新赛季>")) << "the bar's title is the announcement's, as text";

    // 800 by 400 on a screen 375 wide: 360 wide and 187.5 high, at the left.
    EXPECT_EQ(firstPicture(*announcement->page()), QSize(360, 187));
    web::WebPage& page = *announcement->page();
    EXPECT_EQ(evaluate(page, "document.querySelector('h1').textContent"), "主播挑战赛 & 人气冲榜 <新赛季>");
    EXPECT_EQ(evaluate(page, "document.querySelectorAll('h1 *, .brief *').length"), 0);
    EXPECT_EQ(evaluate(page, "document.documentElement.style.webkitUserSelect"), "none");
    EXPECT_FALSE(announcement->closeButton()->isVisible());
    capture("announcement");

    // A link loads in the page; the close button then leaves it in one step.
    bool loaded = false;
    QObject::connect(&page, &web::WebPage::loadFinished, [&loaded] { loaded = true; });
    evaluate(page, "document.getElementById('rules').click(); 1");
    ASSERT_TRUE(waitUntil([&] { return loaded; }));
    settle();
    capture("announcement-rules");
    // A page of its own has no room for the bar at its top: it starts below the bar.
    EXPECT_GE(page.widget()->mapTo(&screen(), QPoint()).y(), Metrics::navigationBarHeight);
    EXPECT_TRUE(announcement->closeButton()->isVisible());
    tap(announcement->closeButton());
    EXPECT_EQ(shownAnnouncement(), nullptr);
}

TEST_F(AnnouncementTour, AnEmptyIdOrADeletedAnnouncementOpensNothingButItsAlert) {
    launch();
    EXPECT_TRUE(Router::shared().jumpToURL("#gonggao#", "横幅"));
    settle();
    EXPECT_TRUE(shows("无效的公告ID"));
    EXPECT_EQ(shownAnnouncement(), nullptr);
    tap("确定");

    Router::shared().open(pages::announcement, "404");
    settle();
    EXPECT_TRUE(shows("新闻已删除!"));
    ASSERT_NE(shownAnnouncement(), nullptr);
    EXPECT_TRUE(shows("官方公告")) << "the page stays empty under its own title";
}

class AnnouncementListTour : public AppTest {
protected:
    void SetUp() override {
        launch();
        Router::shared().open(pages::announcements);
        settle();
        lists = dynamic_cast<RVOfficialController*>(screen().topFullScreenPage()->innermostPage());
        ASSERT_NE(lists, nullptr);
    }

    QStringList pagesAsked(const QString& kind) const {
        QStringList pages;
        for (const sandbox::Request& request : server.requests("news/list/" + kind + '/'))
            pages << request.path.section('/', -1).section('.', 0, 0);
        return pages;
    }

    RVOfficialController* lists = nullptr;
};

TEST_F(AnnouncementListTour, FiveTabsPageThroughTheirKindAndOpenAnAnnouncement) {
    EXPECT_EQ(server.requests("news/list/all/").front().path, "static/v2.1/news/list/all/20/1.json");
    EXPECT_TRUE(shows("主播挑战赛 & 人气冲榜 <新赛季>"));
    EXPECT_FALSE(shows("洛凡直播网页版全新改版")) << "the site's own page is not an announcement of the app";
    capture("announcement-lists");

    tap("公告");
    ASSERT_EQ(lists->contentView()->currentIndex(), 1);
    EXPECT_EQ(pagesAsked("notice"), QStringList{"1"});
    EXPECT_TRUE(shows("全站等级说明"));
    scrollTo("版本更新公告 第81期");
    EXPECT_EQ(pagesAsked("notice"), (QStringList{"1", "2"}));

    tap("版本更新公告 第81期");
    ASSERT_NE(dynamic_cast<RVOfficialDetailController*>(screen().topFullScreenPage()->innermostPage()),
              nullptr);
    EXPECT_EQ(server.requests("news/detail/").back().path, "static/v2.1/news/detail/1080.json");
}

TEST_F(AnnouncementListTour, AFailedPageIsAskedForAgainAndAPullEmptiesTheListAtOnce) {
    tap("新闻");
    RVOfficialBaseViewController* news = lists->controllerWithIndex(3);
    ASSERT_NE(news, nullptr);
    server.drop("news/list/news/20/2.json");
    scrollTo("春季赛事预告 第75期");
    fling({187, 500}, {187, 200});
    settle();
    ASSERT_TRUE(pagesAsked("news").contains("2"));
    server.restore("news/list/news/20/2.json");
    scrollTo("平台规范更新 第79期");
    EXPECT_FALSE(pagesAsked("news").contains("3"))
        << "the failed page is asked for again, not the one after it";

    server.hold("news/list/news/20/1.json");
    news->tableView()->scrollToTop();
    drag({187, 150}, {187, 450});
    EXPECT_TRUE(news->rows().empty()) << "a pull starts the list again from nothing";
    EXPECT_FALSE(shows("平台规范更新 第19期"));
    server.release("news/list/news/20/1.json");
    settle();
    EXPECT_EQ(news->rows().size(), 19u) << "page 1 alone, less the site's own page";
}

TEST_F(AnnouncementListTour, AnEmptyTabSaysSoOnceItsReplyHasCome) {
    server.override("news/list/interview/", sandbox::ok(QJsonObject{{"cnt", 0}, {"news", QJsonArray()}}));
    tap("访谈");
    RVOfficialBaseViewController* interviews = lists->controllerWithIndex(4);
    ASSERT_NE(interviews, nullptr);
    EXPECT_EQ(interviews->tableView()->emptyType(), EmptyType::NoData);
    EXPECT_TRUE(shows("暂无数据"));
}

}  // namespace
}  // namespace rovane
