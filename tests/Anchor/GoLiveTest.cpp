#include "Anchor/Model/AnchorStatus.h"
#include "Anchor/Model/Placemark.h"
#include "Anchor/Model/RVStreamManager.h"
#include "Anchor/View/MPLiveConfigController.h"
#include "Anchor/View/MPLiveControlView.h"
#include "Anchor/View/MPLiveController.h"
#include "Anchor/View/MPUserHeaderView.h"
#include "App/State/RVSession.h"
#include "Media/LivePublisher.h"
#include "Media/MediaPlayer.h"
#include "Network/Barrage/BarrageTool.h"
#include "Platform/Device.h"
#include "Platform/ImagePicker.h"
#include "Player/View/VideoPlayer.h"
#include "Support/AppTest.h"
#include "Ui/StatusBar.h"
#include "Ui/TextField.h"
#include "sandbox/ChatServer.h"
#include "sandbox/DemoData.h"

#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>

namespace rovane {
namespace {

using namespace std::chrono_literals;

TEST(PlacemarkTest, ReadsProvincesAndCitiesTheChineseWay) {
    struct Case {
        GeocodedPlace place;
        const char* province;
        const char* city;
    };
    const Case cases[] = {
        {{.administrativeArea = "北京市"}, "北京", "北京"},
        {{.administrativeArea = "上海市", .locality = "上海市市辖区"}, "上海", "上海"},
        {{.administrativeArea = "广东省", .locality = "深圳市"}, "广东", "深圳"},
        {{.administrativeArea = "香港特别行政区", .locality = "香港特別行政區"}, "香港特别行政区", "香港"},
        {{.administrativeArea = "澳门特别行政区", .locality = "澳门特别行政区"}, "澳门特别行政区", "澳门"},
        {{.administrativeArea = "内蒙古自治区", .locality = "呼和浩特市"}, "内蒙古自治区", "呼和浩特"},
    };
    for (const Case& item : cases) {
        const Placemark mark = Placemark::fromPlace(item.place);
        EXPECT_EQ(mark.province(), item.province);
        EXPECT_EQ(mark.city(), item.city);
    }
    EXPECT_EQ(Placemark::fromPlace({.thoroughfare = "文三路"}).address, "文三路");
}

TEST(AnchorStatusTest, EachApplicationStatusLeadsWhereItShould) {
    EXPECT_EQ(goLiveStepOf(1), GoLiveStep::SetUp);
    EXPECT_EQ(goLiveStepOf(3), GoLiveStep::SetUp);
    for (const int status : {-1, 0, 2})
        EXPECT_EQ(goLiveStepOf(status), GoLiveStep::Apply) << status;
    EXPECT_EQ(goLiveStepOf(4), GoLiveStep::Nothing);
    EXPECT_EQ(applyTextsOf(0)->title, "您的资料正在审核中~");
    EXPECT_EQ(applyTextsOf(0)->button, "修改资料");
    EXPECT_EQ(applyTextsOf(2)->button, "申请主播");

    RVUser user{.bindMobile = "13800000009", .isAnchor = true};
    user.setApplyStauts(-1);
    EXPECT_EQ(applyStepOf(user), ApplyStep::SetUp) << "an anchor whose status is neither 0 nor 2";
    user.setApplyStauts(0);
    EXPECT_EQ(applyStepOf(user), ApplyStep::ApplicationForm);
    user.bindMobile.clear();
    EXPECT_EQ(applyStepOf(user), ApplyStep::BindPhone);
}

TEST(AnchorHeaderTest, TheClockCountsHoursWithoutWrapping) {
    EXPECT_EQ(MPUserHeaderView::clockText(0), "00:00:00");
    EXPECT_EQ(MPUserHeaderView::clockText(1), "00:00:01");
    EXPECT_EQ(MPUserHeaderView::clockText(3725), "01:02:05");
    EXPECT_EQ(MPUserHeaderView::clockText(90'061), "25:01:01");
    EXPECT_EQ(MPUserHeaderView::clockText(360'000), "100:00:00");
}

class GoLiveTest : public AppTest {
protected:
    /// The anchor on the set-up page, with the city found and the camera's question showing.
    void reachTheCamerasQuestion(const QString& account = "anchor") {
        launch();
        signIn(account);
        tap("我的");
        tap("我要直播");
        tap("定位到杭州");
    }

    /// The anchor on the set-up page, with the city found.
    MPLiveConfigController* openSetUp(const QString& account = "anchor") {
        reachTheCamerasQuestion(account);
        tap("允许");
        tap("允许");
        return inSight<MPLiveConfigController>();
    }

    /// The demo anchor, who has a cover, on air.
    MPLiveController* goLive() {
        world.accounts.back().hasCover = true;
        openSetUp();
        tap("开始直播");
        auto* page = inSight<MPLiveController>();
        if (!page)
            return nullptr;
        advance(MPLiveController::kStartDelay);
        const bool publishing =
            waitUntil([&] { return page->session()->state() == PublishState::Publishing; });
        return publishing ? page : nullptr;
    }
};

// The set-up looks for the city again on each return, and the phone asks only until the person refused it:
// the question would lie over a broadcast begun meanwhile.
TEST_F(GoLiveTest, ARefusedLocationIsNotAskedAgainOnTheReturn) {
    launch();
    signIn("anchor");
    tap("我的");
    tap("我要直播");
    tap("拒绝访问");
    tap("允许");
    tap("允许");
    ASSERT_TRUE(inSight<MPLiveConfigController>());
    Device::shared().setInBackground(true);
    Device::shared().setInBackground(false);
    settle();
    EXPECT_FALSE(shows("拒绝访问")) << "no second question";
    EXPECT_TRUE(inSight<MPLiveConfigController>());
}

TEST_F(GoLiveTest, ARefusedCameraIsToldOfAndTheMicrophoneIsNotAsked) {
    reachTheCamerasQuestion();
    tap("不允许");
    EXPECT_TRUE(shows("相机被禁用"));
    EXPECT_FALSE(shows("“洛凡直播”想访问你的麦克风"));
    EXPECT_EQ(RVStreamManager::shared().getCaptureStatus(), RVStreamManager::Denied);
    EXPECT_EQ(RVStreamManager::shared().getAudioStatus(), RVStreamManager::NotAsked);
    tap("确定");
    EXPECT_TRUE(inSight<MPLiveConfigController>()) << "the page stays";
}

TEST_F(GoLiveTest, TheSetUpAsksOneQuestionAtATimeAndLooksForTheCoverAmongThePictures) {
    launch();
    signIn("anchor");
    tap("我的");
    tap("我要直播");
    const auto questions = [] {
        return std::ranges::count_if(textsInSight(),
                                     [](const QString& text) { return text.startsWith("桌面模拟 · "); });
    };
    EXPECT_EQ(questions(), 1) << textsInSight().join(" | ").toStdString();
    EXPECT_TRUE(shows("桌面模拟 · 定位")) << "the city is asked for first";
    tap("定位到杭州");
    settle();
    EXPECT_TRUE(shows("杭州"));
    for (const QString asked : {"相机", "麦克风"}) {
        EXPECT_EQ(questions(), 1) << textsInSight().join(" | ").toStdString();
        EXPECT_TRUE(shows("桌面模拟 · “洛凡直播”想访问你的" + asked));
        tap("允许");
        settle();
    }
    EXPECT_EQ(questions(), 0);
    EXPECT_TRUE(inSight<MPLiveConfigController>()->findChild<TextField*>()->isEditing())
        << "the title has the keyboard once the questions are answered";

    // The desktop's file dialog stands in for the phone's photos: in the app's language, among the
    // person's pictures rather than wherever the program was started.
    QString folder, acceptText;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            folder = dialog->directory().absolutePath();
            acceptText = dialog->labelText(QFileDialog::Accept);
            dialog->reject();
        }
    });
    watch.start(10);
    tap("上传封面");
    tap("从相册上传");
    ASSERT_TRUE(waitUntil([&] { return !folder.isEmpty(); }));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    EXPECT_TRUE(folder == pictures || (!QDir(pictures).exists() && folder == QDir::homePath()))
        << folder.toStdString();
    EXPECT_TRUE(acceptText.contains("打开")) << acceptText.toStdString();
}

TEST_F(GoLiveTest, AnAnchorOnTrialIsRoutedByTheStatusThePlatformGives) {
    sandbox::Account& trial = world.addAccount({.account = "trial",
                                                .password = sandbox::kDemoPassword,
                                                .nickname = "试播主播",
                                                .mobile = "13800000009",
                                                .isAnchor = true,
                                                .applyStatus = 0});
    launch();
    signIn("trial");
    tap("我的");
    tap("我要直播");
    ASSERT_TRUE(shows("您的资料正在审核中~"));
    EXPECT_TRUE(shows("修改资料"));
    tap("关闭");

    trial.applyStatus = 3;
    tap("我要直播");
    EXPECT_TRUE(inSight<MPLiveConfigController>()) << "status 3 may go live";
    EXPECT_EQ(RVSession::shared().user().applyLevel, 2);
    EXPECT_FALSE(RVSession::shared().user().isTryLive());
    EXPECT_EQ(server.requests("anchor/anchor.applyStatus").size(), 2u);
}

TEST_F(GoLiveTest, AtStartUpTheStatusOfAnAnchorOnTrialIsRefreshed) {
    world.addAccount({.account = "trial",
                      .password = sandbox::kDemoPassword,
                      .nickname = "试播主播",
                      .isAnchor = true,
                      .applyStatus = 0});
    launch();
    signIn("trial");
    world.accounts.back().applyStatus = 1;
    restart();
    EXPECT_EQ(server.requests("anchor/anchor.applyStatus").size(), 1u);
    EXPECT_EQ(RVSession::shared().user().applyStauts, 1);
    EXPECT_EQ(RVSession::shared().user().applyLevel, 2);

    restart();
    EXPECT_EQ(server.requests("anchor/anchor.applyStatus").size(), 1u) << "a passed anchor is asked no more";
}

TEST_F(GoLiveTest, WithoutTheRoomTheStartAsksForItAgainAndGoesOnOnceItComes) {
    const QString room = "static/v2.1/room/153.json";
    world.accounts.back().hasCover = true;
    server.drop(room);
    openSetUp();
    fill("请输入直播标题", "新标题");
    tap("开始直播");
    EXPECT_TRUE(shows("进入直播间失败"));
    EXPECT_EQ(server.requests(room).size(), 2u) << "asked again at the start";
    EXPECT_TRUE(server.requests("anchor/live_user.editinfo").empty());
    EXPECT_TRUE(server.requests("anchor/live_user.startlive").empty());
    tap("确定");
    EXPECT_TRUE(inSight<MPLiveConfigController>());

    // The servers are back; the anchor taps twice before the room has come.
    server.restore(room);
    server.hold(room);
    tap("开始直播");
    tap("开始直播");
    server.release(room);
    settle();
    EXPECT_EQ(server.requests(room).size(), 3u);
    const auto edits = server.requests("anchor/live_user.editinfo");
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits.front().value("title"), "新标题") << "the anchor's title, not the room's";
    EXPECT_EQ(server.requests("anchor/live_user.startlive").size(), 1u);
    EXPECT_TRUE(inSight<MPLiveController>());
}

TEST_F(GoLiveTest, WhenTheTitleEditAndTheStartBothFailTheStartsFailureComesLast) {
    const QString edit = "anchor/live_user.editinfo";
    const QString start = "anchor/live_user.startlive";
    world.accounts.back().hasCover = true;
    openSetUp();
    fill("请输入直播标题", "新标题");
    // How long the text stays from now on.
    const auto remains = [&](const QString& text) {
        Duration shown{};
        for (; find(text) && shown < 5s; shown += 100ms)
            advance(100ms);
        return shown;
    };
    for (const QString& later : {start, edit}) {
        server.drop(edit);
        server.drop(start);
        server.hold(later);
        tap("开始直播");
        server.release(later);
        drain();
        EXPECT_TRUE(find("网络连接错误")) << later.toStdString();
        EXPECT_FALSE(find("获取直播码超时"));
        EXPECT_GT(remains("网络连接错误"), 1s);
        EXPECT_TRUE(find("获取直播码超时")) << "once the title's message has gone";
        EXPECT_EQ(remains("获取直播码超时"), 2s);
        server.restore(edit);
        server.restore(start);
    }
    EXPECT_TRUE(inSight<MPLiveConfigController>());
}

TEST_F(GoLiveTest, AStartWithoutAnAddressIsAFailedStart) {
    world.accounts.back().hasCover = true;
    openSetUp();
    for (const char* data : {R"({"videoId":"153_live"})", R"({"rtmpUrl":"rtmp://127.0.0.1/live"})"}) {
        server.restore("anchor/live_user.startlive");
        server.override("anchor/live_user.startlive",
                        sandbox::Response{.body = QByteArray(R"({"code":0,"data":)") + data + "}"});
        tap("开始直播");
        EXPECT_TRUE(shows("获取直播码超时")) << data;
        EXPECT_FALSE(inSight<MPLiveController>());
        EXPECT_TRUE(inSight<MPLiveConfigController>());
        advance(3s);
    }
}

/// Hands over one picture, as a person would choose it from the library, or gives up.
class ChosenPicture : public ImagePicker {
public:
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage picture(300, 300, QImage::Format_RGB32);
        picture.fill(QColor(90, 180, 250));
        picked(givesUp ? QImage() : picture);
    }

    bool givesUp = false;
};

TEST_F(GoLiveTest, TheTitleHasTheKeyboardOnceNothingLiesOverThePage) {
    auto& picker = device.provide<ImagePicker, ChosenPicture>();
    reachTheCamerasQuestion();
    tap("不允许");
    const auto* title = inSight<MPLiveConfigController>()->findChild<TextField*>();
    tap("确定");
    EXPECT_TRUE(title->isEditing()) << "after the camera's refusal";

    for (const bool givesUp : {false, true}) {
        picker.givesUp = givesUp;
        tap("上传封面");
        EXPECT_FALSE(title->isEditing()) << "the sheet puts the keyboard away";
        tap("从相册上传");
        EXPECT_TRUE(title->isEditing()) << (givesUp ? "after giving up" : "after a pick");
        advance(1s);
    }
    EXPECT_EQ(server.requests("qn/upload/user.avatar").size(), 1u);
}

TEST_F(GoLiveTest, TheApplicationCardTurnsTheStatusBarLightWhileItShows) {
    launch();
    signIn();
    tap("我的");
    const StatusBarStyle meTab = inSight<StatusBar>()->barStyle();
    tap("我要直播");
    ASSERT_TRUE(shows("您还未申请成为洛凡主播"));
    EXPECT_EQ(inSight<StatusBar>()->barStyle(), StatusBarStyle::Light);
    tap("关闭");
    EXPECT_EQ(inSight<StatusBar>()->barStyle(), meTab) << "the page beneath decides again";
}

TEST_F(GoLiveTest, ALateAnswerForTheOldCoverDoesNotUndoAnUpload) {
    device.provide<ImagePicker, ChosenPicture>();
    server.hold("-sbig");
    MPLiveConfigController* setUp = openSetUp();
    tap("上传封面");
    tap("从相册上传");
    advance(500ms);
    settle();
    ASSERT_TRUE(setUp->isHaveBigAvatar());
    server.release("-sbig");
    settle();
    EXPECT_TRUE(setUp->isHaveBigAvatar()) << "the missing old cover came after the upload";
}

TEST_F(GoLiveTest, ABroadcastThatEndedIsNeverStartedAgain) {
    MPLiveController* page = goLive();
    ASSERT_TRUE(page);
    tap("结束直播");
    tap("结束");
    const size_t starts = server.requests("anchor/live_user.startlive").size();
    const auto awayAndBack = [&] {
        Device::shared().setInBackground(true);
        Device::shared().setInBackground(false);
        settle();
        EXPECT_NE(page->session()->state(), PublishState::Connecting);
        EXPECT_FALSE(page->session()->running());
        EXPECT_EQ(server.requests("anchor/live_user.startlive").size(), starts);
    };
    awayAndBack();
    advance(500ms);
    ASSERT_TRUE(shows("直播结束"));
    awayAndBack();
}

TEST_F(GoLiveTest, QuittingOnAirEndsTheCamerasThreadWithTheApplication) {
    ASSERT_TRUE(goLive());
    quit();
    EXPECT_EQ(MediaPlayer::runningEngines(), 0) << "the camera's thread would draw text without the fonts";
}

TEST_F(GoLiveTest, SignedOutByTheChatTheAnchorStillEndsTheBroadcast) {
    MPLiveController* page = goLive();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }));
    sandbox.part<sandbox::ChatServer>().push(sandbox::kAnchorRoom, {{"cmdid", "error"}, {"code", 59}});
    settle();
    ASSERT_FALSE(RVSession::shared().isLogin()) << "signed in elsewhere";
    EXPECT_EQ(page->session()->state(), PublishState::Publishing) << "the broadcast goes on";

    tap("结束直播");
    tap("结束");
    advance(500ms);
    EXPECT_TRUE(shows("直播结束"));
    EXPECT_EQ(page->session()->state(), PublishState::Stopped);
    const auto stops = server.requests("anchor/live_user.stoplive");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops.front().value("sid"), "") << "no token is left to send";
}

TEST_F(GoLiveTest, AnAnchorOnTrialHasNoFansRankAndEndsTheTrial) {
    sandbox::Account& anchor = world.accounts.back();
    anchor.applyStatus = -1;
    anchor.applyLevel = 1;
    anchor.hasCover = true;
    launch();
    signIn("anchor");
    tap("我的");
    tap("我要直播");
    ASSERT_TRUE(shows("您还未申请成为洛凡主播"));
    tap("申请主播");
    tap("定位到杭州");
    tap("允许");
    tap("允许");
    tap("开始直播");
    auto* page = inSight<MPLiveController>();
    ASSERT_TRUE(page);
    advance(MPLiveController::kStartDelay);
    ASSERT_TRUE(waitUntil([] { return BarrageTool::shared().connectState() == BarrageState::SignedIn; }))
        << "the chat of the trial";
    EXPECT_EQ(server.requests("public/room.trylive_viewer").size(), 1u);
    EXPECT_FALSE(find("粉丝榜"));
    tap("隐藏");
    tap("隐藏");
    EXPECT_FALSE(find("粉丝榜")) << "not even once the overlay shows again";
    EXPECT_TRUE(shows("切换摄像头"));

    tap("结束直播");
    tap("结束");
    advance(500ms);
    EXPECT_TRUE(shows("直播结束"));
    EXPECT_EQ(server.requests("anchor/live_user.stoptrylive").size(), 1u);
    EXPECT_TRUE(server.requests("anchor/live_user.stoplive").empty());
}

TEST_F(GoLiveTest, ARoomWithoutAnIdStartsNoPublisherAndTellsThePlatformThatItEnded) {
    launch();
    signIn("anchor");
    tap("我的");
    RVRoomInfo room;
    room.nickname = "星野";
    auto* page = screen().topFullScreenPage();
    page->present(
        std::make_unique<MPLiveController>(
            Broadcast{.live = {.rtmpUrl = "rtmp://127.0.0.1/live", .videoId = "153_live"}, .room = room},
            nullptr),
        false);
    settle();
    ASSERT_TRUE(shows("进入直播间失败"));
    advance(1s);
    auto* broadcast = inSight<MPLiveController>();
    ASSERT_TRUE(broadcast);
    EXPECT_FALSE(broadcast->session()) << "no stream behind the alert";
    tap("确定");
    settle();
    EXPECT_EQ(server.requests("anchor/live_user.stoplive").size(), 1u);
    EXPECT_FALSE(inSight<MPLiveController>());
}

}  // namespace
}  // namespace rovane
