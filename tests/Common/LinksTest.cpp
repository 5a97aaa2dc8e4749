#include "App/Shell/MainController.h"
#include "App/State/RVAPIConfig.h"
#include "Common/Model/Links.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/Router.h"
#include "Platform/Device.h"
#include "Support/AppTest.h"

namespace rovane {
namespace {

using Kind = JumpCode::Kind;

TEST(LinksTest, JumpCodesAreTestedInTheirOrder) {
    const std::vector<std::tuple<QString, Kind, QString>> cases{
        {"#jifen##gonggao#12", Kind::NoAction, ""},
        {"#gonggao#12", Kind::Announcement, "12"},
        {"看公告#gonggao#", Kind::Announcement, ""},
        {"#yonghuzhongxin##roomid#5", Kind::MeTab, ""},
        {"#renwu#", Kind::NoAction, ""},
        {"https://m.example.com/act#roomid#5", Kind::WebPage, "https://m.example.com/act#roomid#5"},
        {"#roomid#10086", Kind::Room, "10086"},
        {"#roomid#", Kind::Room, ""},
        {"#app#https://example.com/get", Kind::OtherApp, "https://example.com/get"},
    };
    for (const auto& [text, kind, argument] : cases) {
        const std::optional<JumpCode> code = JumpCode::parse(text);
        ASSERT_TRUE(code) << text.toStdString();
        EXPECT_EQ(code->kind, kind) << text.toStdString();
        EXPECT_EQ(code->argument, argument) << text.toStdString();
    }
    EXPECT_FALSE(JumpCode::parse("欢迎来到洛凡"));
    EXPECT_FALSE(JumpCode::parse(""));
}

TEST(LinksTest, OnlyOurSchemeAndOurSiteNameARoom) {
    const QUrl site("https://www.rovane.example");
    const std::vector<std::pair<const char*, QString>> cases{
        {"rovane://enterRoom?roomid=10086", "10086"},
        {"rovane:enterRoom?roomid=7&from=share", "7"},
        {"https://www.rovane.example/live?roomid=42", "42"},
        {"http://www.rovane.example/?roomid=%E6%88%BF", "房"},
        {"https://elsewhere.example/live?roomid=42", ""},
        {"ftp://www.rovane.example/?roomid=42", ""},
        {"rovane://enterRoom?roomId=10086", ""},
        {"rovane://enterRoom", ""},
    };
    for (const auto& [link, roomId] : cases)
        EXPECT_EQ(roomIdOfLink(QUrl(link), site), roomId) << link;
}

class RoutedLinksTest : public AppTest {
protected:
    /// The rooms asked for through the notification that links and pushes post.
    void listenForRooms() {
        QObject::connect(&Notifications::shared(), &Notifications::enterRoom, &listener_,
                         [this](const QString& roomId, bool) { roomsAsked += roomId; });
    }

    QStringList roomsAsked;

private:
    QObject listener_;
};

TEST_F(RoutedLinksTest, ALinkAsksForItsRoomAndOtherLinksGoToTheSystem) {
    launch();
    listenForRooms();
    Device& device = Device::shared();
    emit device.linkOpened(QUrl("rovane://enterRoom?roomid=10086"));
    emit device.linkOpened(QUrl(RVAPIConfig::shared().baseUrl() + "/10086?roomid=2"));
    emit device.linkOpened(QUrl("rovane://enterRoom"));
    emit device.linkOpened(QUrl("https://example.com/news"));
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(document.cookie)",
          "data:text/html,<script>alert(1)</script>", "vbscript:msgbox(1)", "about:blank"})
        emit device.linkOpened(QUrl(refused));
    settle();
    EXPECT_EQ(roomsAsked, (QStringList{"10086", "2"}));
    EXPECT_EQ(openedAddresses, QStringList{"https://example.com/news"});
}

TEST_F(RoutedLinksTest, AStartWithALinkSkipsTheGuideUntilTheNextStart) {
    showsGuide = true;
    launch(QUrl("rovane://enterRoom?roomid=10086"));
    EXPECT_FALSE(shows("下一步"));
    // The room opens over the home tabs.
    press(Qt::Key_Escape);
    settle();
    EXPECT_TRUE(shows("首页"));

    restart();
    EXPECT_TRUE(shows("下一步")) << "the guide was not seen";
}

TEST_F(RoutedLinksTest, TheSystemIsHandedOnlyAbsoluteAddressesThatAreNotFiles) {
    launch();
    Router& router = Router::shared();
    for (const char* text :
         {"#app#https://example.com/get", "#app#weixin://dl/business", "#app#file:///etc/passwd",
          "#app#FILE:/etc/passwd", "#app#/usr/bin/xterm", "#app#relative/path", "#app#",
          "#app#qrc:/pictures/common/pictures.json", "#app#$(touch /tmp/x)", "#app#javascript:alert(1)",
          "#app#JavaScript:alert(1)", "#app# data:text/html;base64,PHNjcmlwdD4=", "#app#vbscript:msgbox(1)",
          "#app#about:blank"})
        EXPECT_TRUE(router.jumpToURL(text, {})) << text;
    EXPECT_EQ(openedAddresses, (QStringList{"https://example.com/get", "weixin://dl/business"}));
    EXPECT_FALSE(router.jumpToURL("欢迎", {}));
}

TEST_F(RoutedLinksTest, ACodeWithoutItsIdSaysSoAndOneWithItChoosesItsTab) {
    launch();
    Router::shared().jumpToURL("#roomid#", {});
    settle();
    EXPECT_TRUE(shows("无效的房间ID"));
    tap("确定");
    Router::shared().jumpToURL("#gonggao#", {});
    settle();
    EXPECT_TRUE(shows("无效的公告ID"));
    tap("确定");

    const auto* tabs = qobject_cast<MainController*>(screen().rootPage());
    ASSERT_EQ(tabs->selectedIndex(), MainController::Home);
    Router::shared().jumpToURL("#yonghuzhongxin#", {});
    settle();
    EXPECT_EQ(tabs->selectedIndex(), MainController::Me);
    Router::shared().jumpToURL("#roomid#10086", {});
    settle();
    EXPECT_EQ(tabs->selectedIndex(), MainController::Home);
    Router::shared().jumpToURL("#gonggao#320", {});
    settle();
    EXPECT_EQ(tabs->selectedIndex(), MainController::Me);
}

TEST_F(RoutedLinksTest, JumpCodesOpenTheirPagesByRoute) {
    launch();
    Scope inner;
    Router& router = inner.provide<Router>();
    QStringList opened;
    router.add(pages::homeTab, [&] { opened += "home"; });
    router.add(pages::webPage, [&](const WebAddress& page) { opened += page.title + " " + page.address; });
    router.add(pages::linkedRoom, [&](const LinkedRoom& room) { opened += room.title + " " + room.roomId; });

    router.jumpToURL("https://m.example.com/act", {});
    router.jumpToURL("https://m.example.com/act", "秋季赛");
    router.jumpToURL("#roomid#7", {});
    EXPECT_EQ(opened, (QStringList{"最新活动 https://m.example.com/act", "秋季赛 https://m.example.com/act",
                                   "home", "未知 7"}));
}

}  // namespace
}  // namespace rovane
