#include "Network/LAG/LagReportTool.h"
#include "Support/AppTest.h"
#include "sandbox/LagSink.h"

namespace rovane {
namespace {

class LagReportTest : public AppTest {
protected:
    void SetUp() override { launch(); }

    bool sinkHolds(size_t count) {
        return waitUntil([&] { return sink.reports.size() >= count; }) && sink.reports.size() == count;
    }

    sandbox::LagSink& sink = sandbox.part<sandbox::LagSink>();
};

TEST_F(LagReportTest, AReportCarriesTheFieldsOfItsKind) {
    LagReportTool& reporter = LagReportTool::shared();
    reporter.videoId = "v-10086";
    reporter.uid = 9001;
    reporter.roomId = 10086;
    reporter.gameId = 65;
    reporter.rate = 2;
    reporter.cdnIP = 0x7f000001;
    reporter.currentLineIndex = 3;
    reporter.useTime = 1200;
    reporter.protocolld = 1;
    reporter.connectToServer();
    reporter.sendLoadPlayer();
    reporter.bFirst = true;
    reporter.lastInterval = 15;
    reporter.sendLag();
    ASSERT_TRUE(sinkHolds(2));

    const lag::ReportT& loaded = sink.reports.front();
    EXPECT_EQ(loaded.kind, lag::Kind::LoadPlayer);
    EXPECT_EQ(loaded.time, clock.now().toSecsSinceEpoch());
    EXPECT_EQ(loaded.video_id, "v-10086");
    EXPECT_EQ(loaded.uid, 9001);
    EXPECT_EQ(loaded.room_id, 10086);
    EXPECT_EQ(loaded.game_id, 65);
    EXPECT_EQ(loaded.cdn_ip, 0x7f000001U);
    EXPECT_EQ(loaded.line_index, 3);
    EXPECT_EQ(loaded.use_time, 1200);
    EXPECT_EQ(loaded.protocol_id, 1);
    EXPECT_FALSE(loaded.first);

    const lag::ReportT& lagged = sink.reports.back();
    EXPECT_EQ(lagged.kind, lag::Kind::Lag);
    EXPECT_TRUE(lagged.first);
    EXPECT_EQ(lagged.last_interval, 15);
}

TEST_F(LagReportTest, WhileDisconnectedTheNewestHundredWait) {
    LagReportTool& reporter = LagReportTool::shared();
    for (int report = 0; report < 150; ++report) {
        reporter.useTime = report;
        reporter.sendLag();
    }
    drain();
    EXPECT_TRUE(sink.reports.empty());

    reporter.connectToServer();
    ASSERT_TRUE(sinkHolds(100));
    EXPECT_EQ(sink.reports.front().use_time, 50);
    EXPECT_EQ(sink.reports.back().use_time, 149);

    reporter.closeSocket();
    reporter.sendStop();
    drain();
    EXPECT_EQ(sink.reports.size(), 100U);
    reporter.connectToServer();
    ASSERT_TRUE(sinkHolds(101));
    EXPECT_EQ(sink.reports.back().kind, lag::Kind::Stop);
}

}  // namespace
}  // namespace rovane
