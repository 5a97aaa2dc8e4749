#include "Chat/Model/RVChatMessage.h"
#include "Network/Barrage/BarrageTool.h"
#include "Network/LAG/LagReportTool.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Records/RVColorBrgInfo.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomLagReports.h"
#include "Support/AppTest.h"
#include "sandbox/LagSink.h"

namespace rovane {
namespace {

using namespace std::chrono_literals;

RVChatMessage received(const QString& decoded) {
    RVChatMessage line;
    line.dict["content"] = decoded;
    line.content = BarrageTool::htmlEntiyEncode(decoded);
    return line;
}

TEST(RoomChatRulesTest, AFlyingLineIsTheDecodedTextWithoutEmoticons) {
    Scope scope;
    struct Case {
        QString decoded;
        QString flies;
    };
    for (const Case& each : std::vector<Case>{
             {"a<b & \"c\"", "a<b & \"c\""},
             {"冲冲冲[大笑]", "冲冲冲"},
             {"[大笑][大笑]", ""},
             {"  ", ""},
             {"[不是表情]", "[不是表情]"},
         }) {
        EXPECT_EQ(RoomChatRules::flyingText(received(each.decoded)), each.flies)
            << each.decoded.toStdString();
    }
}

TEST(RoomChatRulesTest, TheSignInAnswerCountsEarlierLinesOnlyWhenItHasThem) {
    struct Case {
        QJsonObject answer;
        qint64 total;
    };
    for (const Case& each : std::vector<Case>{
             {{{"data", QJsonArray{QJsonObject{{"msgcnt", 12}}}}}, 17},
             {{{"data", QJsonArray{}}}, 5},
             {{}, 5},
             {{{"data", "broken"}}, 5},
         }) {
        RVColorBrgInfo colours{.totalCnt = 5};
        RoomChatRules::countSignedInLines(colours, each.answer, 1);
        EXPECT_EQ(colours.totalCnt, each.total);
    }
}

class RoomLagReportsTest : public AppTest {
protected:
    RoomLagReportsTest() {
        launch();
        LagReportTool::shared().connectToServer();
        play.emplace(RVRoomInfo{});
    }

    std::optional<RVPlayLiveModel> play;
    sandbox::LagSink& sink = sandbox.part<sandbox::LagSink>();
};

TEST_F(RoomLagReportsTest, ALoadReportsTheSecondsSinceTheLoadBefore) {
    RVLagTimeModel& timing = play->timeModel;
    timing.videoLoadBegan = RVLagTimeModel::getCurrentTime();
    advance(3s);
    RoomLagReports::lagReportVideoLoading(*play);
    advance(20s);
    timing.videoLoadBegan = RVLagTimeModel::getCurrentTime();
    advance(2s);
    RoomLagReports::lagReportVideoLoading(*play);
    RoomLagReports::lagReportVideoLoading(*play);
    ASSERT_TRUE(waitUntil([&] { return sink.reports.size() >= 2; }));
    ASSERT_EQ(sink.reports.size(), 2U) << "a load without a recorded start sends nothing";
    EXPECT_TRUE(sink.reports[0].first);
    EXPECT_EQ(sink.reports[0].use_time, 3);
    EXPECT_FALSE(sink.reports[1].first);
    EXPECT_EQ(sink.reports[1].use_time, 2);
    EXPECT_EQ(sink.reports[1].last_interval, 22);
}

TEST_F(RoomLagReportsTest, OnePlayAddressGivesOnePrepareReport) {
    play->timeModel.playerRecived = RVLagTimeModel::getCurrentTime();
    advance(1500ms);
    RoomLagReports::lagReportVideoPrepare(*play);
    RoomLagReports::lagReportVideoPrepare(*play);
    ASSERT_TRUE(waitUntil([&] { return !sink.reports.empty(); }));
    drain();
    ASSERT_EQ(sink.reports.size(), 1U);
    EXPECT_EQ(sink.reports[0].kind, lag::Kind::LoadPlayer);
    EXPECT_EQ(sink.reports[0].use_time, 1500);
}

}  // namespace
}  // namespace rovane
