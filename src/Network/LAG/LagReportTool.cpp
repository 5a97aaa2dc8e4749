#include "Network/LAG/LagReportTool.h"

#include "App/State/RVAPIConfig.h"
#include "LagReport_generated.h"

#include <QDataStream>
#include <QTcpSocket>

namespace rovane {
namespace {

constexpr quint16 kMagic = 0x474C;
constexpr size_t kMostWaiting = 100;
constexpr Duration kConnectTimeOut = 8s;

}  // namespace

LagReportTool::LagReportTool() : socket_(new QTcpSocket(this)) {
    connect(socket_, &QTcpSocket::connected, this, [this] {
        connectTimeOut_.stop();
        flush();
    });
    connect(socket_, &QTcpSocket::readyRead, this, [this] { socket_->readAll(); });
}

LagReportTool::~LagReportTool() {
    socket_->disconnect(this);
}

void LagReportTool::connectToServer() {
    wanted_ = true;
    const Json server = RVAPIConfig::shared().setting("lagServer");
    if (server.isNull() ||
        (socket_->state() != QTcpSocket::UnconnectedState && socket_->state() != QTcpSocket::ClosingState))
        return;
    socket_->abort();
    socket_->connectToHost(server["host"].safeString(), static_cast<quint16>(server["port"].safeInt()));
    connectTimeOut_.startOnce(kConnectTimeOut, [this] { socket_->abort(); });
}

void LagReportTool::closeSocket() {
    wanted_ = false;
    connectTimeOut_.stop();
    if (socket_->state() == QTcpSocket::ConnectedState)
        socket_->disconnectFromHost();
    else
        socket_->abort();
}

void LagReportTool::sendOpenRoom(const LagReport& report) {
    send(lag::Kind::OpenRoom, report);
}

void LagReportTool::sendLoadPlayer(const LagReport& report) {
    send(lag::Kind::LoadPlayer, report);
}

void LagReportTool::sendLag(const LagReport& report) {
    send(lag::Kind::Lag, report);
}

void LagReportTool::sendStop(const LagReport& report) {
    send(lag::Kind::Stop, report);
}

void LagReportTool::sendSwitchQuality(const LagReport& report) {
    send(lag::Kind::SwitchQuality, report);
}

void LagReportTool::sendSilenceBroken(const LagReport& report) {
    send(lag::Kind::SilenceBroken, report);
}

void LagReportTool::send(lag::Kind kind, const LagReport& report) {
    waiting_.push_back(frame(kind, report));
    if (waiting_.size() > kMostWaiting)
        waiting_.pop_front();
    if (socket_->state() == QTcpSocket::ConnectedState)
        flush();
    else if (wanted_)
        connectToServer();
}

QByteArray LagReportTool::frame(lag::Kind kind, const LagReport& report) {
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(lag::CreateReportDirect(
        builder, kind, Clock::now().toSecsSinceEpoch(), report.videoId.toUtf8(), report.uid, report.gid,
        report.viewerType, report.roomId, report.gameId, report.videoType, report.rate, report.cdnKey,
        report.cdnIP, report.currentLineIndex, report.useTime, report.protocolld, report.bFirst,
        report.lastInterval, report.lastCdn, report.lastRate, report.silenceTime));
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << kMagic << static_cast<quint16>(kind) << static_cast<quint32>(builder.GetSize());
    stream.writeRawData(reinterpret_cast<const char*>(builder.GetBufferPointer()),
                        static_cast<int>(builder.GetSize()));
    return bytes;
}

void LagReportTool::flush() {
    for (const QByteArray& report : std::exchange(waiting_, {}))
        socket_->write(report);
    socket_->flush();
}

}  // namespace rovane
