#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace sandbox {

/// nginx with its RTMP module, on loopback in a folder of its own: it takes the streams that anchors
/// publish, plays them to whoever asks over RTMP, serves them as HLS, and keeps a recording of each.
class Ingest {
public:
    Ingest();
    ~Ingest();
    Q_DISABLE_COPY_MOVE(Ingest)

    /// Starts nginx unless it runs, and waits until it takes connections. False when it cannot start.
    bool start();
    void stop();
    bool isRunning() const { return nginx_.state() == QProcess::Running; }

    /// The application that streams are published to: "rtmp://127.0.0.1:PORT/live".
    QString rtmpBase() const;
    QString rtmpAddress(const QString& name) const { return rtmpBase() + '/' + name; }
    QString hlsAddress(const QString& name) const;
    bool hasPlaylist(const QString& name) const;
    /// The FLV file that nginx records a stream of that name into.
    QString recordingOf(const QString& name) const;

private:
    enum class Launch { Answers, Ended, Failed };
    /// One start of nginx on fresh ports. Ended: it stopped by itself before it answered.
    Launch launch();
    bool writeConfiguration();

    QTemporaryDir folder_;
    int rtmpPort_ = 0;
    int httpPort_ = 0;
    QProcess nginx_;
    /// Removes the folder should this program be killed, when nothing of its own can.
    QProcess janitor_;
};

}  // namespace sandbox
