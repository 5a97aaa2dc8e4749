#include "sandbox/LagSink.h"

#include "sandbox/Sandbox.h"

#include <QTcpSocket>
#include <QtEndian>

namespace sandbox {
namespace {

constexpr qsizetype kHeaderSize = 8;
constexpr quint32 kLargestReport = 4096;
constexpr size_t kMostKept = 1000;

}  // namespace

LagSink::LagSink(Sandbox& sandbox) {
    server_.listen(QHostAddress::LocalHost);
    sandbox.clientSettings["lagServer"] = QJsonObject{{"host", "127.0.0.1"}, {"port", server_.serverPort()}};
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        QTcpSocket* socket = server_.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
}

void LagSink::read(QTcpSocket* socket) {
    while (socket->bytesAvailable() >= kHeaderSize) {
        const QByteArray header = socket->peek(kHeaderSize);
        const auto length = qFromLittleEndian<quint32>(header.constData() + 4);
        if (!header.startsWith("LG") || length > kLargestReport)
            return socket->abort();
        if (socket->bytesAvailable() < kHeaderSize + length)
            return;
        socket->skip(kHeaderSize);
        const QByteArray payload = socket->read(length);
        flatbuffers::Verifier verifier(reinterpret_cast<const uint8_t*>(payload.constData()), payload.size());
        if (!rovane::lag::VerifyReportBuffer(verifier))
            return socket->abort();
        const rovane::lag::Report* report = rovane::lag::GetReport(payload.constData());
        if (static_cast<quint16>(report->kind()) != qFromLittleEndian<quint16>(header.constData() + 2))
            return socket->abort();
        report->UnPackTo(&reports.emplace_back());
        if (reports.size() > kMostKept)
            reports.pop_front();
    }
}

}  // namespace sandbox
