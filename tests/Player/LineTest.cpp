#include "Media/MediaPlayer.h"
#include "Network/ApiRequest.h"
#include "Player/Model/RVCdnTool.h"
#include "Player/Model/RVPlayInfoCenter.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Player/Model/RVPlayVideoTool.h"
#include "Player/Model/VARizoRouteTool.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Support/AppTest.h"

#include <QSignalSpy>
#include <QUrlQuery>

namespace rovane {
namespace {

using namespace std::chrono_literals;

class LineTest : public AppTest {
protected:
    LineTest() { launch(); }

    /// A sandbox room's information, as the room gets it.
    RVRoomInfo infoOf(int roomId) {
        const QObject owner;
        RVRoomInfo info;
        ApiRequest::get("static/v2.1/room/{}.json", {roomId})
            .send({
                .owner = &owner,
                .success = [&](const Json& reply) { info = RVRoomInfo::fromJson(reply["data"]); },
            });
        drain();
        return info;
    }

    /// What a room item's preload line gives before the room information has come.
    static RVRoomInfo provisional(const QString& cdns, const QString& rate) {
        const QByteArray line =
            QJsonDocument(QJsonObject{{"cdns", cdns}, {"rate", rate}}).toJson().toBase64();
        return RVRoomInfo::fromRoomConfig({.ID = "100",
                                           .status = LiveStatus::Live,
                                           .line = QString::fromLatin1(line),
                                           .videoId = "100_live"});
    }

    /// Whether the sandbox's stream server takes the address: a player gets as far as the stream's start.
    static bool streamServerTakes(const QString& address) {
        MediaPlayer player(address);
        QSignalSpy prepared(&player, &MediaPlayer::prepared);
        QSignalSpy failed(&player, &MediaPlayer::failed);
        player.prepareToPlay();
        EXPECT_TRUE(waitUntil([&] { return !prepared.isEmpty() || !failed.isEmpty(); }));
        return !prepared.isEmpty();
    }
};

TEST_F(LineTest, ARoomPlaysItsOwnLineInHighQualitySignedForItsServer) {
    const RVPlayLiveModel model(infoOf(sandbox::kGameRoom));
    EXPECT_EQ(model.selectedRoute, 0);
    EXPECT_EQ(model.selectedQuality, 2);
    EXPECT_EQ(model.getQualityName(), "高清");
    EXPECT_EQ(model.cdn(), "11");
    EXPECT_TRUE(model.isMultiDecode());

    const QUrl address(model.getPlayUrl());
    EXPECT_EQ(address.path(), "/live/100_live_high.flv");
    EXPECT_TRUE(streamServerTakes(address.toString()));

    QUrl forged = address;
    QUrlQuery query(forged);
    query.removeQueryItem("t");
    query.addQueryItem("t", "1");
    forged.setQuery(query);
    EXPECT_FALSE(streamServerTakes(forged.toString()));

    EXPECT_EQ(QUrlQuery(QUrl(model.getAudioPlayUrl())).queryItemValue("only-audio"), "1");
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
}

TEST_F(LineTest, TheSecondLineIsHlsAndTheViewersChoiceIsKeptWhereOffered) {
    VARizoRouteTool::putRoute(1, 3);
    RVPlayLiveModel model(infoOf(sandbox::kGameRoom));
    EXPECT_EQ(model.selectedRoute, 1);
    EXPECT_EQ(model.selectedQuality, 3);
    EXPECT_EQ(QUrl(model.getPlayUrl()).path(), "/hls/100_live_normal/index.m3u8");
    EXPECT_TRUE(streamServerTakes(model.getPlayUrl()));

    // Not offered by a provisional line: the room's own choice holds.
    const RVPlayLiveModel preloaded(provisional("11", ""));
    EXPECT_EQ(preloaded.selectedRoute, 0);
    EXPECT_EQ(preloaded.selectedQuality, 1);
    EXPECT_FALSE(preloaded.isMultiDecode());
    RVRoomInfo away = infoOf(sandbox::kGameRoom);
    away.status = LiveStatus::Away;
    EXPECT_EQ(RVPlayLiveModel(away).liveStatus, LiveStatus::Live) << "the room applies the status itself";

    model.nextRoute();
    EXPECT_EQ(model.selectedRoute, 0);
    model.nextRoute();
    EXPECT_EQ(model.selectedRoute, 1);
    model.nextRoute();
    EXPECT_EQ(model.selectedRoute, 1) << "each line is tried once";
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
}

TEST_F(LineTest, DispatchedAddressesTakeTheTemplatesPlace) {
    EXPECT_EQ(RVCdnTool::cdnIndexWithCdn("12"), 1);
    EXPECT_EQ(RVCdnTool::cdnIndexWithCdn("1"), 0);
    EXPECT_EQ(RVCdnTool::cdnIPWithCdn("11"), "");

    server.override("cdn/ips.json", sandbox::ok(QJsonObject{{"11", QJsonArray{"127.0.0.9"}}}));
    RVCdnTool::shared().setLocalIPInfo(QJsonObject{{"isp", "电信"}, {"location", "上海"}});
    RVCdnTool::shared().updateIPes();
    drain();
    EXPECT_EQ(server.requests("cdn/ips.json").back().query["isp"], "电信");
    EXPECT_EQ(RVCdnTool::cdnIPWithCdn("11"), "127.0.0.9");
    EXPECT_EQ(RVCdnTool::shared().currentCdnAddress(), "127.0.0.9");
    const RVPlayLiveModel model(infoOf(sandbox::kGameRoom));
    EXPECT_EQ(QUrl(model.getPlayUrl()).host(), "127.0.0.9");
}

TEST_F(LineTest, TheVideoIdStaysOneSegmentOfTheStreamsPath) {
    server.override("static/v2.1/room/", [this](const sandbox::Request&) {
        QJsonObject info = world.infoJson(world.room(sandbox::kGameRoom));
        QJsonObject flashvars = info["flashvars"].toObject();
        QJsonObject cdns = Json::parseBase64(flashvars["cdns"].toString()).safeDict();
        cdns["vid"] = "../../user/user.info?sid=x#";
        flashvars["cdns"] = sandbox::packed(cdns);
        info["flashvars"] = flashvars;
        return sandbox::ok(info);
    });
    const RVPlayLiveModel model(infoOf(sandbox::kGameRoom));
    const QUrl address(model.getPlayUrl());
    EXPECT_EQ(address.path(QUrl::FullyEncoded), "/live/..%2F..%2Fuser%2Fuser.info%3Fsid%3Dx%23_high.flv");
    EXPECT_EQ(QUrlQuery(address).queryItemValue("sid"), "");
    EXPECT_FALSE(streamServerTakes(address.toString()));
    for (const sandbox::Request& request : server.requests("user.info"))
        EXPECT_FALSE(request.target.startsWith("/user/")) << request.target.toStdString();
    ASSERT_TRUE(MediaPlayer::waitUntilAllEnded(10s));
}

TEST_F(LineTest, PlacesInVideosAndTheDailyReminderAreRemembered) {
    EXPECT_EQ(RVPlayVideoTool::getTimeByVideoId("v1"), 0);
    RVPlayVideoTool::putVideoId("v1", 61.5);
    EXPECT_EQ(RVPlayVideoTool::getTimeByVideoId("v1"), 61.5);

    EXPECT_FALSE(VARizoRouteTool::isTipLoginInPlayToday());
    VARizoRouteTool::markTipLoginInPlay();
    EXPECT_TRUE(VARizoRouteTool::isTipLoginInPlayToday());

    // The day passes with the client closed: running, its home page would turn its banners thousands of
    // times, each on the clock's every frame.
    quit();
    clock.advance(24h);
    launch();
    EXPECT_EQ(RVPlayVideoTool::getTimeByVideoId("v1"), 61.5);
    EXPECT_FALSE(VARizoRouteTool::isTipLoginInPlayToday());
}

TEST_F(LineTest, ColouredBarragesHaveSixColoursAndWhite) {
    const std::pair<int, QColor> cases[] = {
        {1, {60, 114, 250}}, {2, {242, 135, 50}}, {3, {42, 152, 67}}, {4, {233, 93, 132}},
        {5, {189, 24, 243}}, {6, {242, 36, 65}},  {0, Qt::white},     {7, Qt::white},
    };
    for (const auto& [type, colour] : cases)
        EXPECT_EQ(VideoPlayerTool::getColorBarrageWithType(type), colour) << type;
}

TEST_F(LineTest, TheDiagnosticsNameRoomLineAndPicture) {
    const RVPlayInfoCenter center({.roomId = "100", .title = "国服第一打野", .nickname = "小鹿"},
                                  {.videoCodec = "h264",
                                   .size = {640, 360},
                                   .remoteAddress = "127.0.0.1",
                                   .framesShown = 98,
                                   .framesDropped = 2},
                                  {.lineName = "主线", .qualityName = "高清", .cdn = "11"});
    const QString content = center.content();
    for (const char* part :
         {"100 国服第一打野", "小鹿", "主线 · 高清 · CDN 11", "h264 640×360 软解", "127.0.0.1", "2 / 100"})
        EXPECT_TRUE(content.contains(QString::fromUtf8(part))) << part;
}

}  // namespace
}  // namespace rovane
