#pragma once

#include <QSize>
#include <QString>

#include <chrono>

namespace rovane {

struct MediaOptions {
    /// Tried first when set; software decoding is the fallback.
    bool hardwareDecoding = false;
    /// Late pictures are skipped so that the picture keeps up with the sound.
    bool dropFrames = true;
    /// A server that sends nothing for this long has failed.
    std::chrono::milliseconds silenceLimit{10'000};
    /// A live stream that falls further behind than this skips ahead.
    std::chrono::milliseconds liveDelayLimit{3'000};
    /// The address is a file that ships with the program, such as a prompt's sound. Addresses from
    /// servers and pages never are: they stay on the network.
    bool ownFile = false;
};

/// What the stream turned out to hold, once it is prepared.
struct MediaInfo {
    double duration = 0;
    bool isLive = false;
    bool hasVideo = false;
    bool hasAudio = false;
    bool hardwareDecoding = false;
    QSize naturalSize;
    QString videoCodec;
    QString audioCodec;
    /// The stream server's address, as dotted text; empty when not known.
    QString remoteAddress;
};

struct MediaStatistics {
    int framesShown = 0;
    int framesDropped = 0;
    /// The largest distance between a picture's time and the clock when it was shown, in seconds.
    double largestSyncError = 0;
    /// How often a live stream skipped ahead.
    int catchUps = 0;
    /// Packets taken from the stream, of every kind.
    int packetsRead = 0;
    /// Sample frames taken by the sound device.
    qint64 audioFramesPlayed = 0;
    int audioSampleRate = 0;
    bool audioDevice = false;
};

enum class ScalingMode { AspectFit, AspectFill, Fill };

}  // namespace rovane
