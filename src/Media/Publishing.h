#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace rovane {

enum class CameraPosition { Front, Back };

/// What a broadcast is captured and encoded with. The defaults are a phone's upright broadcast.
struct PublishSettings {
    /// Turned when `landscape` is set.
    QSize videoSize{540, 960};
    int frameRate = 24;
    /// A camera that cannot keep the frame rate may fall to this one.
    int minimumFrameRate = 12;
    int videoBitRate = 800'000;
    int keyFrameInterval = 48;
    /// Asked of a camera; one that cannot deliver it falls back to its own next size.
    QSize captureSize{1280, 720};
    int audioChannels = 2;
    int audioSampleRate = 44'100;
    int audioBitRate = 64'000;
    int reconnectCount = 5;
    std::chrono::milliseconds reconnectInterval{3'000};
    /// An ingest that takes no handshake in this time has failed this attempt.
    std::chrono::seconds connectTimeout{10};
    bool landscape = false;
    /// The synthetic picture and tone, even where a camera and a microphone exist.
    bool syntheticSources = false;

    QSize encodedSize() const { return landscape ? videoSize.transposed() : videoSize; }
};

/// The publisher's states, in the numbers that the broadcasting page reads.
enum class PublishState { Ready = 0, Connecting = 1, Publishing = 2, Stopped = 3, Failed = 4 };

struct PublishStatistics {
    int framesCaptured = 0;
    int framesSent = 0;
    int audioFramesSent = 0;
    /// From the start to the first packet that the ingest took; negative until then.
    std::chrono::milliseconds firstPacketAfter{-1};
    int reconnects = 0;
    bool cameraCapture = false;
    bool microphoneCapture = false;
};

namespace media {

/// What a publisher tells its owner, from the publisher's threads.
struct PublisherEvent {
    enum class Kind { State, Preview, Error };
    Kind kind;
    PublishState state = PublishState::Ready;
    QImage preview;
    int code = 0;
};

/// Capture, encoding and sending, on threads of their own. Nothing it does waits for the network.
class Publisher {
public:
    /// Called on the publisher's threads; it must only hand the event over.
    using Sink = std::function<void(PublisherEvent)>;

    virtual ~Publisher() = default;

    /// Connects to `address` and sends from the next key frame on.
    virtual void start(const QString& address) = 0;
    /// Ends the stream and the capture.
    virtual void stop() = 0;
    /// Ends everything and sends no further event. Returns at once.
    virtual void close() = 0;
    virtual void setRunning(bool running) = 0;
    virtual void setBeautyFace(bool on) = 0;
    /// 1 shows the whole picture; 2 the middle half of it.
    virtual void setZoomScale(double scale) = 0;
    virtual void setCamera(CameraPosition camera) = 0;
    /// The pixel size that preview pictures are scaled to.
    virtual void setPreviewSize(QSize size) = 0;
    virtual PublishStatistics statistics() const = 0;
};

}  // namespace media
}  // namespace rovane
