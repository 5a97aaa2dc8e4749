#include "sandbox/Ingest.h"

#include "sandbox/Stopping.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <tuple>
#include <utility>

namespace sandbox {
namespace {

constexpr int kStartPatience = 5000;
constexpr int kProbeInterval = 20;
constexpr int kAnswerPatience = 200;
/// An RTMP handshake opens with the version, then a block of this many bytes from each side.
constexpr char kRtmpVersion = 3;
constexpr int kHandshakeSize = 1536;
/// nginx ends when a port that it was given has been taken since it was found free, by a listener or as
/// the local end of a connection: each attempt finds new ones.
constexpr int kStartAttempts = 3;

constexpr auto kConfiguration = R"(load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
daemon off;
master_process off;
error_log %1/error.log;
pid %1/nginx.pid;
events {}
rtmp {
    server {
        listen 127.0.0.1:%2;
        application live {
            live on;
            record all;
            record_path %1/record;
            record_unique off;
            hls on;
            hls_path %1/hls;
            hls_fragment 2s;
            hls_playlist_length 8s;
        }
    }
}
http {
    access_log off;
    client_body_temp_path %1/body;
    proxy_temp_path %1/proxy;
    fastcgi_temp_path %1/fastcgi;
    uwsgi_temp_path %1/uwsgi;
    scgi_temp_path %1/scgi;
    types { application/vnd.apple.mpegurl m3u8; video/mp2t ts; }
    server {
        listen 127.0.0.1:%3;
        location /hls { root %1; }
    }
}
)";

/// Two ports free on loopback, and not the same one: the first is held while the second is found.
std::pair<int, int> freePorts() {
    QTcpServer first;
    QTcpServer second;
    first.listen(QHostAddress::LocalHost);
    second.listen(QHostAddress::LocalHost);
    return {first.serverPort(), second.serverPort()};
}

/// Whether nginx answers the start of an RTMP handshake on that port. A connection alone would not tell: it
/// is taken as soon as the port listens, before nginx has bound its other port, and by anything else that
/// listens there.
bool answersHandshake(int port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!socket.waitForConnected(kProbeInterval))
        return false;
    QByteArray hello(1 + kHandshakeSize, '\0');
    hello[0] = kRtmpVersion;
    socket.write(hello);
    if (!socket.waitForReadyRead(kAnswerPatience))
        return false;
    return socket.read(1) == QByteArray(1, kRtmpVersion);
}

/// Waits for the end of its input, whose other end only this program holds and which ends with it however
/// it ends, and removes the folder then. The signals that end a terminal's whole group leave it waiting.
constexpr auto kJanitorScript = R"(trap '' HUP INT TERM; read -r _; rm -rf -- "$0")";

}  // namespace

Ingest::Ingest() {
    janitor_.setStandardOutputFile(QProcess::nullDevice());
    janitor_.start("/bin/sh", {"-c", kJanitorScript, folder_.path()});
}

Ingest::~Ingest() {
    stop();
}

bool Ingest::start() {
    if (isRunning())
        return true;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        switch (launch()) {
        case Launch::Answers:
            return true;
        case Launch::Ended:
            continue;
        case Launch::Failed:
            return false;
        }
    }
    return false;
}

Ingest::Launch Ingest::launch() {
    if (!folder_.isValid() || !writeConfiguration())
        return Launch::Failed;
    // It stays a child of this program, with no process of its own (see the configuration), and dies with
    // the thread that starts it, the main one, should this program end without stopping it.
    nginx_.setChildProcessModifier(diesWithThisProgram());
    nginx_.start("nginx", {"-p", folder_.path(), "-c", folder_.filePath("nginx.conf")});
    if (!nginx_.waitForStarted())
        return Launch::Failed;
    QElapsedTimer waited;
    waited.start();
    while (isRunning() && waited.elapsed() < kStartPatience) {
        if (answersHandshake(rtmpPort_))
            return Launch::Answers;
        nginx_.waitForFinished(kProbeInterval);
    }
    if (!isRunning())
        return Launch::Ended;
    stop();
    return Launch::Failed;
}

void Ingest::stop() {
    if (nginx_.state() == QProcess::NotRunning)
        return;
    nginx_.kill();
    nginx_.waitForFinished();
}

QString Ingest::rtmpBase() const {
    return QString("rtmp://127.0.0.1:%1/live").arg(rtmpPort_);
}

QString Ingest::hlsAddress(const QString& name) const {
    return QString("http://127.0.0.1:%1/hls/%2.m3u8").arg(httpPort_).arg(name);
}

bool Ingest::hasPlaylist(const QString& name) const {
    return QFile::exists(folder_.filePath("hls/" + name + ".m3u8"));
}

QString Ingest::recordingOf(const QString& name) const {
    return folder_.filePath("record/" + name + ".flv");
}

bool Ingest::writeConfiguration() {
    // A fresh pair of ports at each start: the last ones may have been taken meanwhile.
    std::tie(rtmpPort_, httpPort_) = freePorts();
    for (const char* folder : {"hls", "record"})
        QDir(folder_.path()).mkpath(folder);
    QFile configuration(folder_.filePath("nginx.conf"));
    if (!configuration.open(QIODevice::WriteOnly))
        return false;
    configuration.write(QString(kConfiguration).arg(folder_.path()).arg(rtmpPort_).arg(httpPort_).toUtf8());
    return true;
}

}  // namespace sandbox
