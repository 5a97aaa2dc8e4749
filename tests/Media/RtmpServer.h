#pragma once

#include "sandbox/Ingest.h"

#include <QProcess>

namespace rovane {

/// The sandbox's ingest, started at once, with a publisher that a test can feed it from.
class RtmpServer {
public:
    RtmpServer() { ingest_.start(); }

    ~RtmpServer() {
        publisher_.kill();
        publisher_.waitForFinished();
    }

    /// Republishes a stream under `name`, as it comes.
    void publish(const QString& source, const QString& name) {
        publisher_.start("ffmpeg",
                         {"-v", "error", "-i", source, "-c", "copy", "-f", "flv", rtmpAddress(name)});
        publisher_.waitForStarted();
    }

    QString rtmpAddress(const QString& name) const { return ingest_.rtmpAddress(name); }
    QString hlsAddress(const QString& name) const { return ingest_.hlsAddress(name); }
    bool hasPlaylist(const QString& name) const { return ingest_.hasPlaylist(name); }
    QString recordingOf(const QString& name) const { return ingest_.recordingOf(name); }
    bool isRunning() const { return ingest_.isRunning(); }

private:
    sandbox::Ingest ingest_;
    QProcess publisher_;
};

}  // namespace rovane
