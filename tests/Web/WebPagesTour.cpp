#include "Account/Model/AccountRoutes.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Links.h"
#include "Pay/Model/PayRoutes.h"
#include "Pay/View/RVRechargeController.h"
#include "Platform/Desktop/DesktopAccountKits.h"
#include "Room/View/PlayController.h"
#include "Ui/Alert.h"
#include "Ui/Popup.h"
#include "Web/Model/PlatformHosts.h"
#include "Web/View/H5BaseController.h"
#include "Web/View/PopupWebController.h"
#include "Web/View/RVProtocolViewController.h"
#include "Web/View/RVShareSheet.h"
#include "Web/WebTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

#include <gtest/gtest-spi.h>

namespace rovane {
namespace {

class WebPages : public WebTest {
protected:
    void SetUp() override {
        launch();
        signIn();
    }

    /// Opens the sandbox's activity page as a banner's jump code would, and waits for it.
    web::WebPage* openActivityPage() {
        Router::shared().jumpToURL(world.baseUrl + "/act/activity.html", "夏日狂欢季");
        settle();
        controller = inSight<H5BaseController>();
        EXPECT_TRUE(controller);
        if (!controller)
            return nullptr;
        web::WebPage* page = controller->broswer()->page();
        EXPECT_TRUE(hasLoaded(page, "/act/activity.html"));
        return page;
    }

    /// Sends a page's message from the page's own script.
    static void post(web::WebPage* page, const QString& eventId, const QString& content = "{}") {
        evaluate(page, QString("page.post('%1', %2); 1").arg(eventId, content));
    }

    QString token() const { return RVSession::shared().user().token; }

    static DesktopSocialKit& kit() { return static_cast<DesktopSocialKit&>(SocialKit::shared()); }

    /// What the page's script was told through "window.commonMethod", in order.
    static QString commonMethods(web::WebPage* page) {
        return evaluate(page, "JSON.stringify(page.commonMethods || [])").toString();
    }

    H5BaseController* controller = nullptr;
};

using WebPageTest = WebPages;
/// The tests that save their screens.
using WebPagesTour = WebPages;

TEST_F(WebPagesTour, AnActivityPageGreetsTheViewerAndHearsWhichButtonOfItsAlertWasPressed) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(shows("夏日狂欢季"));
    EXPECT_EQ(QUrlQuery(page->url()).queryItemValue("sid"), token());
    ASSERT_TRUE(waitUntil([&] { return receivedEvents(page) == QStringList{"NTJ_init"}; }));
    EXPECT_EQ(receivedBy(page)[0]["data"]["content"]["sid"].safeString(), token());
    ASSERT_TRUE(waitUntil([&] {
        return evaluate(page, "document.getElementById('greeting').textContent") == "已登录，欢迎参加活动";
    }));
    settle();
    capture("web_activity_page");

    tapAt(screenPointOf(page, "remind"));
    ASSERT_TRUE(showsSoon("活动开始时提醒你？"));
    capture("web_activity_alert");
    tap("提醒我");
    ASSERT_TRUE(waitUntil([&] { return receivedEvents(page).contains("NTJ_Alert_result"); }));
    const Json result = receivedBy(page).back()["data"]["content"];
    EXPECT_EQ(result["alert_reulst"]["alert_id"].safeString(), "remind");
    EXPECT_EQ(result["alert_reulst"]["click_index"].safeInt(), 1);
    EXPECT_EQ(result["sid"].safeString(), token());
}

TEST_F(WebPageTest, ARoomLinkOpensTheRoomAndOtherLinksGoBackWithTheBackButton) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(controller->closeBtn()->isHidden());

    tapAt(screenPointOf(page, "rules"));
    ASSERT_TRUE(hasLoaded(page, "/act/rules.html"));
    ASSERT_TRUE(waitUntil([&] { return !controller->closeBtn()->isHidden(); }));
    controller->goBack();
    ASSERT_TRUE(hasLoaded(page, "/act/activity.html"));

    tapAt(screenPointOf(page, "room"));
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return inSight<PlayController>() != nullptr;
    })) << screen().topFullScreenPage()->metaObject()->className()
        << eventNames().join(",").toStdString();
    EXPECT_TRUE(eventNames().contains("goto_liveroom"));
}

TEST_F(WebPageTest, ThePagesEventsOpenWhatTheyName) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    const auto topIs = [this](const char* className) {
        return waitUntil([&] {
            settle();
            return screen().topFullScreenPage()->inherits(className);
        });
    };

    post(page, "JTN_go_room", "{room: {room_id: '', room_type: false}}");
    post(page, "JTN_openweb", "{url: ' ', title: '空'}");
    post(page, "JTN_announcement", "{announce_id: 0}");
    settle();
    EXPECT_EQ(screen().topFullScreenPage(), controller);

    post(page, "JTN_openweb", QString("{url: '%1/act/rules.html', title: '活动规则'}").arg(world.baseUrl));
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return screen().topFullScreenPage() != controller;
    }));
    auto* rules = qobject_cast<H5BaseController*>(screen().topFullScreenPage());
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->titleLabel()->text(), "活动规则");
    rules->leave(false);
    settle();

    post(page, "JTN_go_room", "{room: {room_id: '100', room_type: 'false'}}");
    EXPECT_TRUE(topIs("rovane::PlayController"));
}

TEST_F(WebPageTest, TheClientStartsWithoutTheWebEngineAndLoadsItForItsFirstPage) {
    // Each test runs in a process of its own.
    const auto engineMapped = [] {
        QFile maps("/proc/self/maps");
        maps.open(QIODevice::ReadOnly);
        return maps.readAll().contains("libQt6WebEngineCore");
    };
    EXPECT_FALSE(web::WebEngineLibrary::loaded());
    EXPECT_FALSE(engineMapped());
    ASSERT_TRUE(openActivityPage());
    EXPECT_TRUE(engineMapped());
}

TEST_F(WebPageTest, APageThatFailsOrNeverComesCanBeLeft) {
    server.hold("act/slow.html");
    for (const QString path : {"/act/missing.html", "/act/slow.html"}) {
        Router::shared().open(pages::webPage, {world.baseUrl + path, "活动"});
        settle();
        auto* page = inSight<H5BaseController>();
        ASSERT_TRUE(page);
        // The missing page comes as the engine's own; the slow one is held by the server.
        ASSERT_TRUE(waitUntil(
            [&] { return page->broswer()->page()->url().path() == path || server.repliesHeld() > 0; }));
        tap("返回");
        settle();
        EXPECT_FALSE(inSight<H5BaseController>()) << path.toStdString();
    }
    server.release("act/slow.html");
}

TEST_F(WebPageTest, TheTokenGoesOnlyOnThePlatformsAddressesAndOnlyOnce) {
    const QString site = world.baseUrl;
    const QString foreign = "http://127.0.0.1:1/act/activity.html";
    const struct {
        QString address;
        QString expected;
    } cases[] = {
        {site + "/act/a.html", site + "/act/a.html?sid=" + token()},
        {site + "/act/a.html?x=1", site + "/act/a.html?x=1&sid=" + token()},
        {site + "/act/a.html?sid=", site + "/act/a.html?sid=" + token()},
        {site + "/act/a.html?sid=mine", site + "/act/a.html?sid=mine"},
        {foreign, foreign},
        {"https://elsewhere.example/act/a.html", "https://elsewhere.example/act/a.html"},
    };
    for (const auto& [address, expected] : cases)
        EXPECT_EQ(PlatformHosts::withToken(address), expected) << address.toStdString();

    RVSession::shared().resetUserData();
    EXPECT_EQ(PlatformHosts::withToken(site + "/act/a.html"), site + "/act/a.html");
}

TEST_F(WebPageTest, AMisbehavingPageIsIgnoredAndThePageKeepsWorking) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    Page* top = screen().topFullScreenPage();

    evaluate(
        page,
        "rovaneBridge.callHandler('js_to_native', '{not json'); "
        "rovaneBridge.callHandler('no_such_handler', page.message('JTN_login')); "
        "rovaneBridge.callHandler('js_to_native', {api_version: '2', data: {event_id: 'JTN_login'}}); 1");
    for (const QString address : {"javascript:alert(1)", "file:///etc/passwd", "act/activity.html"}) {
        post(page, "JTN_openweb", QString("{url: '%1', title: 'x'}").arg(address));
        post(page, "JTN_browser_openweb", QString("{url: '%1'}").arg(address));
    }
    settle();
    EXPECT_EQ(screen().topFullScreenPage(), top);
    EXPECT_TRUE(openedAddresses.isEmpty());
    EXPECT_FALSE(shows("请先登录"));

    post(page, "JTN_Alert", "{alert_id: 'a', title: '还在吗', content: '', btn_list: []}");
    ASSERT_TRUE(showsSoon("还在吗"));
    tap("确定");
    ASSERT_TRUE(waitUntil([&] { return receivedEvents(page).contains("NTJ_Alert_result"); }));
}

TEST_F(WebPageTest, APageSentToAnotherHostLosesTheBridge) {
    sandbox::Sandbox foreign;
    ASSERT_TRUE(foreign.start());
    const QString foreignPage = foreign.world.baseUrl + "/act/activity.html";
    server.override("act/away.html",
                    sandbox::Response{.status = 302, .headers = {{"Location", foreignPage}}});

    for (const QString& script :
         {QString("location.href = '/act/away.html'; 1"), QString("window.open('%1'); 1").arg(foreignPage)}) {
        web::WebPage* page = openActivityPage();
        ASSERT_TRUE(page);
        evaluate(page, script);
        ASSERT_TRUE(waitUntil([&] { return page->url().port() == QUrl(foreignPage).port(); }))
            << script.toStdString();
        ASSERT_TRUE(hasLoaded(page, "/act/activity.html"));
        EXPECT_EQ(evaluate(page, "typeof window.rovaneBridge"), "undefined");
        EXPECT_TRUE(receivedBy(page).empty());
        EXPECT_FALSE(page->url().toString().contains(token()));
        controller->leave(false);
        settle();
    }
}

TEST_F(WebPageTest, APageClosedWhileItsScriptRunsHearsNothingOfIt) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    // The page takes its time to give its share options, so the page goes first.
    evaluate(
        page,
        "window.setShareOptions = function () { var end = Date.now() + 5000; while (Date.now() < end) {} "
        "return JSON.stringify({title: '迟到的分享'}); }; 1");
    const QPointer<H5BaseController> closing = controller;
    tap("更多");
    tap("返回");
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return closing.isNull();
    }));
    settle();
    EXPECT_FALSE(RVShareSheet::current());
    EXPECT_FALSE(shows("迟到的分享"));
}

TEST_F(WebPageTest, AScriptsResultThatComesOnceTheWaitIsOverGoesNowhere) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    // The script ends, and gives its result, only once the sandbox answers what it asks and waits for.
    server.hold("act/answer.txt");
    EXPECT_NONFATAL_FAILURE(evaluate(page,
                                     "var request = new XMLHttpRequest(); "
                                     "request.open('GET', '/act/answer.txt', false); request.send(); 'late'",
                                     0ms),
                            "no result came");
    ASSERT_TRUE(waitUntil([this] { return server.repliesHeld() == 1; }));
    server.release("act/answer.txt");
    // The page gives its results in the order of its scripts: the late one has come before this one.
    EXPECT_EQ(evaluate(page, "'next'"), "next");
}

TEST_F(WebPageTest, AFloodOfAlertsFromAPageShowsOneAtATime) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    const QString marker = world.baseUrl + "/act/rules.html";
    // The bridge keeps the page's order, so once the last message has come, so have the alerts.
    evaluate(page, QString("for (var i = 0; i < 60; ++i) page.post('JTN_Alert', {alert_id: 'a' + i, "
                           "title: '第' + i + '个', content: '', btn_list: ['好']}); "
                           "page.post('JTN_browser_openweb', {url: '%1'}); 1")
                       .arg(marker));
    ASSERT_TRUE(waitUntil([&] { return openedAddresses.contains(marker); }));
    settle();
    EXPECT_EQ(screen().findChildren<Alert*>().size(), 1);
    EXPECT_TRUE(shows("第0个"));

    tap("好");
    ASSERT_TRUE(waitUntil([&] { return receivedEvents(page).contains("NTJ_Alert_result"); }));
    EXPECT_EQ(receivedBy(page).back()["data"]["content"]["alert_reulst"]["alert_id"].safeString(), "a0");
    post(page, "JTN_Alert", "{alert_id: 'next', title: '下一个', content: '', btn_list: ['好']}");
    EXPECT_TRUE(showsSoon("下一个"));

    // Nor does a page under one that it opened open more.
    tap("好");
    evaluate(page, QString("for (var i = 0; i < 30; ++i) page.post('JTN_openweb', {url: '%1?page=' + i, "
                           "title: '规则'}); 1")
                       .arg(marker));
    ASSERT_TRUE(waitUntil([&] {
        settle();
        return screen().topFullScreenPage() != controller;
    }));
    evaluate(page, "1");
    settle();
    EXPECT_EQ(screen().findChildren<H5BaseController*>().size(), 2);
}

TEST_F(WebPageTest, OnlyAPlatformPageOrAPersonsTapHandsALinkToTheSystem) {
    sandbox::Sandbox foreign;
    ASSERT_TRUE(foreign.start());
    Router::shared().open(pages::webPage, {foreign.world.baseUrl + "/act/popup.html", "外站"});
    settle();
    auto* outside = inSight<H5BaseController>();
    ASSERT_TRUE(outside);
    web::WebPage* page = outside->broswer()->page();
    ASSERT_TRUE(hasLoaded(page, "/act/popup.html"));

    // The page sends itself to another program, then to its rules, which shows that the engine has been
    // past the first; then back to itself, asking for the browser.
    const QString rules = foreign.world.baseUrl + "/act/rules.html";
    evaluate(page, "location.href = 'mailto:someone@example.com?rvclientsafari=1'; 1");
    evaluate(page, QString("location.href = '%1'; 1").arg(rules));
    ASSERT_TRUE(hasLoaded(page, "/act/rules.html"));
    evaluate(page,
             QString("location.href = '%1/act/popup.html?rvclientsafari=1'; 1").arg(foreign.world.baseUrl));
    ASSERT_TRUE(hasLoaded(page, "/act/popup.html"));
    EXPECT_TRUE(openedAddresses.isEmpty()) << openedAddresses.join(' ').toStdString();

    // A person's tap on the same link hands it over.
    tapAt(screenPointOf(page, "browser"));
    ASSERT_TRUE(waitUntil([&] { return !openedAddresses.isEmpty(); }));
    EXPECT_EQ(openedAddresses, QStringList{rules + "?rvclientsafari=1"});
    ASSERT_TRUE(hasLoaded(page, "/act/rules.html"));
    outside->leave(false);
    settle();

    // So does a platform page by itself.
    web::WebPage* platform = openActivityPage();
    ASSERT_TRUE(platform);
    evaluate(platform, "location.href = 'mailto:someone@example.com?rvclientsafari=1'; 1");
    EXPECT_TRUE(waitUntil([&] { return openedAddresses.size() == 2; }));
}

TEST_F(WebPagesTour, APagesShareUsesTheRoomsSheetAndItsShareToGoesStraightToItsPlatform) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    const QString shared =
        "{share_content: {title: '夏日狂欢季', content: '一起来', image: '', url: 'https://example.com/a'}";

    post(page, "JTN_share", shared + "}");
    ASSERT_TRUE(waitUntil([] { return RVShareSheet::current() != nullptr; }));
    settle();
    EXPECT_TRUE(shows("复制直播间地址"));
    EXPECT_TRUE(shows("举报"));
    EXPECT_FALSE(shows("刷新"));
    capture("web_page_share");
    // The sheet is opaque: its ground is the same over the page's button as beside it.
    const QImage shown = screen().grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    EXPECT_EQ(shown.pixelColor(QPointF(187, 485).toPoint() * ratio),
              shown.pixelColor(QPointF(365, 485).toPoint() * ratio));
    tap("复制直播间地址");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "https://example.com/a");
    EXPECT_TRUE(shows("复制链接成功"));

    advance(3s);
    post(page, "JTN_share", shared + "}");
    ASSERT_TRUE(waitUntil([] { return RVShareSheet::current() != nullptr; }));
    settle();
    tap("举报");
    EXPECT_TRUE(shows("已收到举报,感谢反馈"));
    for (Alert* alert : screen().findChildren<Alert*>())
        alert->chooseFirst();
    settle();

    advance(3s);
    post(page, "JTN_share_to", shared + ", share_platform: 2}");
    ASSERT_TRUE(waitUntil([] { return !kit().handed().empty(); }));
    settle();
    EXPECT_FALSE(RVShareSheet::current()) << "no sheet comes between";
    EXPECT_EQ(kit().handed().back().target, ShareTarget::WeChatFriends);
    EXPECT_EQ(kit().handed().back().share.url, "https://example.com/a");
    tap("分享成功");
    EXPECT_TRUE(shows("分享成功"));
}

TEST_F(WebPagesTour, ASuccessfulShareFromTheMoreButtonTellsThePageAndIsCounted) {
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    tap("更多");
    ASSERT_TRUE(waitUntil([] { return RVShareSheet::current() != nullptr; }));
    settle();
    EXPECT_TRUE(shows("刷新"));
    tap("微信好友");
    ASSERT_EQ(kit().handed().size(), 1u);
    EXPECT_EQ(kit().handed().back().share.title, "新人七日礼 每天登录领金币");
    tap("分享成功");
    EXPECT_TRUE(shows("分享成功"));
    EXPECT_TRUE(waitUntil([&] { return commonMethods(page) == "[1,3]"; }))
        << commonMethods(page).toStdString();
    EXPECT_EQ(labelsOf("share_h5"), QStringList{"H5分享-成功"});

    // A copy is no share to a platform: the page hears only that the sheet opened.
    advance(3s);
    tap("更多");
    ASSERT_TRUE(waitUntil([] { return RVShareSheet::current() != nullptr; }));
    settle();
    tap("复制链接");
    EXPECT_TRUE(shows("复制链接成功"));
    EXPECT_TRUE(waitUntil([&] { return commonMethods(page) == "[1,3,1]"; }))
        << commonMethods(page).toStdString();
    EXPECT_EQ(labelsOf("share_h5"), QStringList({"H5分享-成功", "H5分享-成功"}));
}

TEST_F(WebPageTest, EachOpenerPushesOrPresentsThePageAsItAsks) {
    Router::shared().open(pages::recharge);
    settle();
    auto* recharge = inSight<RVRechargeController>();
    ASSERT_TRUE(recharge);
    scrollTo("充值特别提示和约定");
    tap("充值特别提示和约定");
    settle();
    auto* notice = inSight<H5BaseController>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->stack()->indexOf(notice), recharge->stack()->indexOf(recharge) + 1)
        << "pushed onto the recharge page's stack";
    EXPECT_TRUE(notice->moreBtn()->isHidden()) << "the notice has nothing to share";
    web::WebPage* noticePage = notice->broswer()->page();
    ASSERT_TRUE(hasLoaded(noticePage, "/view/attention.html")) << "the sandbox's site is on this machine";
    EXPECT_EQ(evaluate(noticePage, "document.querySelector('h1').textContent"), "充值特别提示和约定");
    notice->leave(false);
    settle();

    const QString rules = world.baseUrl + "/act/rules.html";
    Router::shared().open(pages::webPage,
                          {.address = rules, .title = "活动规则", .opening = WebAddress::Opening::Presented});
    ASSERT_TRUE(presentedAlone<H5BaseController>());
    EXPECT_FALSE(inSight<H5BaseController>()->moreBtn()->isHidden());
    tap("返回");
    settle();
    EXPECT_FALSE(inSight<H5BaseController>()) << "the first page of its stack is dismissed";

    Router::shared().open(
        pages::webPage,
        {.address = rules, .title = "活动规则", .opening = WebAddress::Opening::PresentedAlone});
    ASSERT_TRUE(presentedAlone<H5Controller>());
    web::WebPage* page = inSight<H5Controller>()->broswer()->page();
    ASSERT_TRUE(hasLoaded(page, "/act/rules.html"));
    inSight<H5Controller>()->present(std::make_unique<Page>(), false);
    settle();
    EXPECT_TRUE(waitUntil([page] { return page->url() == QUrl("about:blank"); }))
        << "a page hidden by a screen over it is emptied";
}

TEST_F(WebPageTest, ThePagesUserAgentCarriesTheBuildsVersion) {
    EXPECT_EQ(QCoreApplication::applicationVersion(), DeviceTool::appVersion());
    web::WebPage* page = openActivityPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(
        evaluate(page, "navigator.userAgent").toString().endsWith(" RViPhone/" + DeviceTool::appVersion()));
}

TEST_F(WebPagesTour, TheSignInPagesAgreementLinkOpensTheAgreement) {
    RVSession::shared().resetUserData();
    Router::shared().open(pages::signIn);
    settle();
    tap("注册");
    settle();
    tap("《注册协议和隐私政策》");
    settle();
    auto* agreement = inSight<RVProtocolViewController>();
    ASSERT_TRUE(agreement);
    EXPECT_TRUE(shows("注册协议与隐私政策"));
    web::WebPage* page = agreement->webView()->page();
    ASSERT_TRUE(hasLoaded(page, "/nativetom/h/agreement.html"));
    EXPECT_EQ(QUrlQuery(page->url()).queryItemValue("v"), "20161010");
    EXPECT_EQ(evaluate(page, "typeof window.rovaneBridge"), "undefined");
    capture("web_agreement");

    tap("返回");
    settle();
    EXPECT_FALSE(inSight<RVProtocolViewController>());
    EXPECT_TRUE(shows("《注册协议和隐私政策》"));
}

TEST_F(WebPagesTour, ThePopupSheetCoversTheRoomBelowThePlayerAndRoutesItsLinks) {
    EXPECT_EQ(PopupWebController::sheetSize({320, 568}, true), QSize(320, 368));
    EXPECT_EQ(PopupWebController::sheetSize({375, 667}, true), QSize(375, 436));
    EXPECT_EQ(PopupWebController::sheetSize({375, 667}, false), QSize(667, 375));

    QStringList switchedTo;
    Router::shared().open(pages::popupWeb, {world.baseUrl + "/act/popup.html",
                                            [&switchedTo](const QString& roomId) { switchedTo << roomId; }});
    settle();
    auto* sheet = inSight<PopupWebController>();
    ASSERT_TRUE(sheet);
    web::WebPage* page = sheet->browser()->page();
    ASSERT_TRUE(hasLoaded(page, "/act/popup.html"));
    EXPECT_FALSE(sheet->closeBtn()->isVisible());
    EXPECT_EQ(evaluate(page, "typeof window.rovaneBridge"), "undefined");
    settle();
    capture("web_popup");

    tapAt(screenPointOf(page, "browser"));
    ASSERT_TRUE(waitUntil([&] { return !openedAddresses.isEmpty(); }));
    EXPECT_TRUE(openedAddresses[0].endsWith("/act/rules.html?rvclientsafari=1"));
    ASSERT_TRUE(hasLoaded(page, "/act/rules.html"));
    page->goBack();
    ASSERT_TRUE(hasLoaded(page, "/act/popup.html"));

    tapAt(screenPointOf(page, "room"));
    ASSERT_TRUE(waitUntil([&] { return !switchedTo.isEmpty(); }));
    EXPECT_EQ(switchedTo, QStringList{"101"});
    settle();
    EXPECT_FALSE(inSight<PopupWebController>());
}

}  // namespace
}  // namespace rovane
