#include "Network/LAG/LagReportTool.h"
#include "Support/AppTest.h"
#include "sandbox/LagSink.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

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
    LagReport report{.videoId = "v-10086",
                     .uid = 9001,
                     .roomId = 10086,
                     .gameId = 65,
                     .rate = 2,
                     .cdnIP = 0x7f000001,
                     .currentLineIndex = 3,
                     .useTime = 1200,
                     .protocolld = 1};
    reporter.connectToServer();
    reporter.sendLoadPlayer(report);
    report.bFirst = true;
    report.lastInterval = 15;
    reporter.sendLag(report);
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
    for (int report = 0; report < 150; ++report)
        reporter.sendLag({.useTime = report});
    drain();
    EXPECT_TRUE(sink.reports.empty());

    reporter.connectToServer();
    ASSERT_TRUE(sinkHolds(100));
    EXPECT_EQ(sink.reports.front().use_time, 50);
    EXPECT_EQ(sink.reports.back().use_time, 149);

    reporter.closeSocket();
    reporter.sendStop({});
    drain();
    EXPECT_EQ(sink.reports.size(), 100U);
    reporter.connectToServer();
    ASSERT_TRUE(sinkHolds(101));
    EXPECT_EQ(sink.reports.back().kind, lag::Kind::Stop);
}

/// How many whole frames the bytes hold.
int wholeFrames(QByteArray bytes) {
    int frames = 0;
    for (; bytes.size() >= 8; ++frames) {
        const qsizetype length = 8 + qFromLittleEndian<quint32>(bytes.constData() + 4);
        if (bytes.size() < length)
            break;
        bytes.remove(0, length);
    }
    return frames;
}

/// Listens where the reports go, in place of the sink, and keeps the bytes as they came.
class LagWireTest : public AppTest {
protected:
    void SetUp() override {
        listener.listen(QHostAddress::LocalHost);
        sandbox.clientSettings["lagServer"] =
            QJsonObject{{"host", "127.0.0.1"}, {"port", listener.serverPort()}};
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = listener.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead,
                             [this, socket] { received += socket->readAll(); });
        });
        launch();
    }

    QTcpServer listener;
    QByteArray received;
};

TEST_F(LagWireTest, AFrameIsTheMagicTheKindAndTheLengthBeforeTheTable) {
    LagReportTool& reporter = LagReportTool::shared();
    reporter.connectToServer();
    reporter.sendLag({});
    reporter.sendSilenceBroken({});
    ASSERT_TRUE(waitUntil([this] { return wholeFrames(received) == 2; }));

    QByteArray rest = received;
    for (lag::Kind kind : {lag::Kind::Lag, lag::Kind::SilenceBroken}) {
        ASSERT_GE(rest.size(), 8);
        EXPECT_EQ(rest.first(2), "LG");
        EXPECT_EQ(qFromLittleEndian<quint16>(rest.constData() + 2), static_cast<quint16>(kind));
        const auto length = qFromLittleEndian<quint32>(rest.constData() + 4);
        ASSERT_GE(rest.size(), 8 + qsizetype{length});
        flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(rest.constData() + 8), length);
        EXPECT_TRUE(lag::VerifyReportBuffer(verifier));
        rest.remove(0, 8 + length);
    }
    EXPECT_TRUE(rest.isEmpty());
}

}  // namespace
}  // namespace rovane
