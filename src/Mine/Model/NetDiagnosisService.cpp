#include "Mine/Model/NetDiagnosisService.h"

#include "Platform/Clock.h"

#include <QHostInfo>
#include <QTcpSocket>

namespace rovane {
namespace {

constexpr int kMostAddresses = 3;
constexpr Duration kConnectTimeout = 5s;

QString milliseconds(Duration duration) {
    return QString("%1ms").arg(duration.count());
}

}  // namespace

NetDiagnosisService::NetDiagnosisService(Setup setup) : setup_(std::move(setup)) {}

NetDiagnosisService::~NetDiagnosisService() {
    stopNetDiagnosis();
}

void NetDiagnosisService::startNetDiagnosis() {
    stopNetDiagnosis();
    running_ = true;
    log_.clear();
    successes_ = 0;
    runStart_ = stepStart_ = Clock::uptime();
    log(QString("开始诊断 %1 %2").arg(setup_.appName, setup_.appVersion).trimmed());
    log(QString("应用代号: %1").arg(setup_.appCode));
    log(QString("用户: %1").arg(setup_.userId));
    log(QString("诊断域名: %1").arg(setup_.domain.host()));
    log(QString("开始解析域名..."));
    // A lookup of a plain address answers even after it was aborted.
    lookupId_ = QHostInfo::lookupHost(setup_.domain.host(), this, [this, run = run_](const QHostInfo& info) {
        if (run != run_)
            return;
        lookupId_ = -1;
        resolved(info.addresses(), info.error() == QHostInfo::NoError ? QString() : info.errorString());
    });
}

void NetDiagnosisService::stopNetDiagnosis() {
    if (lookupId_ >= 0)
        QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
    ++run_;
    if (socket_)
        dropSocket();
    running_ = false;
}

void NetDiagnosisService::log(const QString& line) {
    const QString text = line + '\n';
    log_ += text;
    emit stepped(text);
}

void NetDiagnosisService::resolved(const QList<QHostAddress>& addresses, const QString& problem) {
    const Duration took = Clock::uptime() - stepStart_;
    if (addresses.isEmpty()) {
        log(QString("域名解析失败 (%1): %2")
                .arg(milliseconds(took), problem.isEmpty() ? "没有地址" : problem));
        return finish();
    }
    QStringList texts;
    for (const QHostAddress& address : addresses)
        texts << address.toString();
    log(QString("域名解析成功 (%1): %2").arg(milliseconds(took), texts.join(", ")));
    addresses_ = addresses.mid(0, kMostAddresses);
    nextAddress_ = 0;
    connectNext();
}

void NetDiagnosisService::connectNext() {
    if (nextAddress_ >= addresses_.size())
        return finish();
    const QHostAddress& address = addresses_[nextAddress_];
    log(QString("连接 %1 端口 %2...").arg(address.toString()).arg(port()));
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, &NetDiagnosisService::connected);
    connect(socket_, &QTcpSocket::errorOccurred, this, &NetDiagnosisService::failedToConnect);
    QTcpSocket* socket = socket_;
    Clock::after(kConnectTimeout, socket, [this, socket] {
        if (socket_ == socket && socket->state() != QAbstractSocket::ConnectedState)
            failedToConnect();
    });
    stepStart_ = Clock::uptime();
    socket_->connectToHost(address, static_cast<quint16>(port()));
}

void NetDiagnosisService::connected() {
    ++successes_;
    log(QString("连接成功, 耗时 %1").arg(milliseconds(Clock::uptime() - stepStart_)));
    dropSocket();
    ++nextAddress_;
    connectNext();
}

void NetDiagnosisService::failedToConnect() {
    const QString problem =
        socket_->error() == QAbstractSocket::UnknownSocketError ? QString("超时") : socket_->errorString();
    log(QString("连接失败, 耗时 %1: %2").arg(milliseconds(Clock::uptime() - stepStart_), problem));
    dropSocket();
    ++nextAddress_;
    connectNext();
}

void NetDiagnosisService::dropSocket() {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void NetDiagnosisService::finish() {
    log(QString("诊断结束, 共耗时 %1, %2/%3 个地址连接成功")
            .arg(milliseconds(Clock::uptime() - runStart_))
            .arg(successes_)
            .arg(addresses_.size()));
    running_ = false;
    emit finished(log_);
}

int NetDiagnosisService::port() const {
    return setup_.domain.port(setup_.domain.scheme() == "https" ? 443 : 80);
}

}  // namespace rovane
