#include "Anchor/View/MPLiveConfigController.h"
#include "Anchor/View/MPLiveControlView.h"
#include "Anchor/View/MPLiveController.h"
#include "Anchor/View/MPUserHeaderView.h"
#include "Media/LivePublisher.h"
#include "Media/MediaPlayer.h"
#include "Platform/ImagePicker.h"
#include "Support/AppTest.h"
#include "Support/StreamProbe.h"
#include "sandbox/ChatServer.h"
#include "sandbox/DemoData.h"
#include "sandbox/Ingest.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTest>

namespace rovane {
namespace {

using namespace std::chrono_literals;

constexpr int kPatience = 30'000;

/// Hands over one picture, as a person would choose it from the library.
class ChosenPicture : public ImagePicker {
    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        QImage picture(720, 720, QImage::Format_RGB32);
        picture.fill(QColor(250, 180, 60));
        picked(picture);
    }
};

class GoLiveTour : public AppTest {
protected:
    static bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, kPatience);
    }

    /// The room's line as any viewer's client signs it.
    QString viewerAddress(int roomId) const {
        const QString path = QString("/live/%1_live_high.flv").arg(roomId);
        const QString time = QString::number(QDateTime::currentSecsSinceEpoch());
        const QByteArray sign =
            QCryptographicHash::hash(QString("rovane-line-11%1%2").arg(path, time).toUtf8(),
                                     QCryptographicHash::Md5)
                .toHex();
        return QString("%1%2?t=%3&sign=%4").arg(sandbox.server.baseUrl(), path, time, sign);
    }

    /// The chat of the anchor's room says something of every kind that the overlay shows.
    void chatInTheRoom() {
        auto& chat = sandbox.part<sandbox::ChatServer>();
        const int room = sandbox::kAnchorRoom;
        chat.push(
            room,
            {{"cmdid", "chatmessage"}, {"fromuid", "800004"}, {"fromname", "小鱼"}, {"content", "主播好美"}});
        chat.push(room, {{"cmdid", "Gift.Use"},
                         {"data", QJsonObject{{"pid", 3},
                                              {"tid", 1},
                                              {"uid", "800004"},
                                              {"count", "1"},
                                              {"name", "鲜花"},
                                              {"nickname", "小鱼"},
                                              {"roomid", room}}}});
        chat.push(room, {{"cmdid", "like"}, {"total", 52}, {"tm", 3}, {"hit", QJsonArray{3, 2}}});
        chat.push(room,
                  {{"cmdid", "newava"},
                   {"data", QJsonArray{QJsonObject{{"uid", "800004"}, {"nickname", "小鱼"}, {"guard", 0}}}}});
        drain();
    }
};

TEST_F(GoLiveTour, AnAnchorGoesLiveIsWatchedAndEndsWithTheSummary) {
    device.provide<ImagePicker, ChosenPicture>();
    launch();
    signIn("anchor");
    tap("我的");
    tap("我要直播");
    tap("定位到杭州");
    ASSERT_TRUE(shows("“洛凡直播”想访问你的相机"));
    tap("允许");
    tap("允许");
    ASSERT_TRUE(shows("杭州"));
    auto* setUp = inSight<MPLiveConfigController>();
    ASSERT_TRUE(setUp && setUp->roomInfo());
    EXPECT_EQ(setUp->roomInfo()->title, "钢琴即兴，随便听听") << "the room's own title";
    capture("golive-setup");

    fill("请输入直播标题", "今晚弹肖邦");
    tap("开始直播");
    ASSERT_TRUE(shows("提示")) << "no cover yet";
    capture("golive-cover-prompt");
    tap("上传");
    advance(500ms);
    tap("从相册上传");
    advance(500ms);
    settle();
    ASSERT_TRUE(shows("上传成功"));
    EXPECT_EQ(world.room(sandbox::kAnchorRoom).title, "今晚弹肖邦");

    tap("分享到微信好友");
    tap("开始直播");
    tap("分享成功");
    settle();
    auto* page = inSight<MPLiveController>();
    ASSERT_TRUE(page);
    advance(MPLiveController::kStartDelay);
    ASSERT_TRUE(page->session());
    ASSERT_TRUE(waitFor([&] { return page->session()->state() == PublishState::Publishing; }));

    const QString ingested = sandbox.part<sandbox::Ingest>().rtmpAddress("153_live");
    auto streams = probeStreams(ingested);
    EXPECT_EQ(streams["video"]["codec_name"].toString(), "h264");
    EXPECT_EQ(streams["video"]["width"].toInt(), 540);
    EXPECT_EQ(streams["video"]["height"].toInt(), 960);
    EXPECT_EQ(streams["video"]["r_frame_rate"].toString(), "24/1");
    EXPECT_EQ(streams["audio"]["codec_name"].toString(), "aac");
    EXPECT_EQ(streams["audio"]["sample_rate"].toString(), "44100");
    EXPECT_EQ(streams["audio"]["channels"].toInt(), 2);

    chatInTheRoom();
    advance(100ms);
    const auto said = [](const QString& text) {
        return std::ranges::any_of(textsInSight(),
                                   [&](const QString& shown) { return shown.contains(text); });
    };
    EXPECT_TRUE(said("主播好美")) << textsInSight().join(" | ").toStdString();
    EXPECT_TRUE(said("鲜花")) << "the gift's line";
    EXPECT_TRUE(shows("小鱼")) << "the visitor or the gift's row";
    ASSERT_TRUE(waitFor([&] { return !page->session()->previewFrame().isNull(); }));
    settle();
    capture("golive-broadcast");
    tap("粉丝榜");
    ASSERT_TRUE(shows("粉丝周榜"));
    capture("golive-fans-rank");
    tap("关闭粉丝榜");
    advance(200ms);

    // Any other client plays the room's line, which now carries the broadcast.
    MediaPlayer viewer(viewerAddress(sandbox::kAnchorRoom));
    viewer.prepareToPlay();
    // The engine's pictures can be read before its news of the stream's size reaches this thread.
    ASSERT_TRUE(waitFor([&] { return !viewer.currentFrame().isNull() && viewer.naturalSize().isValid(); }));
    EXPECT_EQ(viewer.naturalSize(), QSize(540, 960));
    EXPECT_GT(warmth(viewer.currentFrame()), 20) << "the front camera";

    tap("切换摄像头");
    EXPECT_EQ(page->session()->captureDevicePosition(), CameraPosition::Back);
    ASSERT_TRUE(waitFor([&] { return warmth(page->session()->previewFrame()) < -20; }));
    ASSERT_TRUE(waitFor([&] { return warmth(viewer.currentFrame()) < -20; }))
        << "the viewer sees the back camera";
    viewer.shutdown();

    advance(65s);
    tap("结束直播");
    ASSERT_TRUE(shows("确定要停止直播?"));
    tap("结束");
    advance(500ms);
    settle();
    ASSERT_TRUE(shows("直播结束"));
    const qint64 duration = page->controlView()->liveTime();
    EXPECT_TRUE(duration == 65 || duration == 66) << duration;
    EXPECT_TRUE(shows(QString("直播时长 : 00:01:%1").arg(duration % 60, 2, 10, QChar('0'))));
    EXPECT_TRUE(shows("52")) << "the likes";
    const View* finish = find("完成");
    EXPECT_EQ(colorAt(finish->mapTo(&screen(), QPoint(finish->width() / 2, 8))), QColor(0, 156, 249))
        << "the flat primary blue";
    capture("golive-summary");
    EXPECT_EQ(server.requests("anchor/live_user.stoplive").size(), 1u);
    tap("完成");
    settle();
    EXPECT_TRUE(shows("我要直播"));
    EXPECT_FALSE(inSight<MPLiveController>());
}

TEST_F(GoLiveTour, AViewerWithoutAnApplicationIsAskedToApply) {
    launch();
    signIn();
    tap("我的");
    tap("我要直播");
    ASSERT_TRUE(shows("您还未申请成为洛凡主播"));
    capture("golive-apply");
    tap("申请主播");
    settle();
    EXPECT_FALSE(shows("您还未申请成为洛凡主播"));
}

}  // namespace
}  // namespace rovane
