#pragma once

#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

namespace rovane {

/// nginx with its RTMP module, on loopback in a folder of its own: it takes a published stream and serves
/// it over RTMP, and as HLS over HTTP.
class RtmpServer {
public:
    RtmpServer() : rtmpPort_(freePort()), httpPort_(freePort()) {
        QDir(folder_.path()).mkpath("hls");
        QFile configuration(folder_.filePath("nginx.conf"));
        configuration.open(QIODevice::WriteOnly);
        configuration.write(QString(R"(load_module /usr/lib/nginx/modules/ngx_rtmp_module.so;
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
)")
                                .arg(folder_.path())
                                .arg(rtmpPort_)
                                .arg(httpPort_)
                                .toUtf8());
        configuration.close();
        nginx_.start("nginx", {"-p", folder_.path(), "-c", folder_.filePath("nginx.conf")});
        nginx_.waitForStarted();
    }

    ~RtmpServer() {
        publisher_.kill();
        publisher_.waitForFinished();
        nginx_.kill();
        nginx_.waitForFinished();
    }

    /// Republishes a stream under `name`, as it comes.
    void publish(const QString& source, const QString& name) {
        publisher_.start("ffmpeg",
                         {"-v", "error", "-i", source, "-c", "copy", "-f", "flv", rtmpAddress(name)});
        publisher_.waitForStarted();
    }

    QString rtmpAddress(const QString& name) const {
        return QString("rtmp://127.0.0.1:%1/live/%2").arg(rtmpPort_).arg(name);
    }
    QString hlsAddress(const QString& name) const {
        return QString("http://127.0.0.1:%1/hls/%2.m3u8").arg(httpPort_).arg(name);
    }
    bool hasPlaylist(const QString& name) const {
        return QFile::exists(folder_.filePath("hls/" + name + ".m3u8"));
    }
    bool isRunning() const { return nginx_.state() == QProcess::Running; }

private:
    static int freePort() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        return probe.serverPort();
    }

    QTemporaryDir folder_;
    int rtmpPort_;
    int httpPort_;
    QProcess nginx_;
    QProcess publisher_;
};

}  // namespace rovane
