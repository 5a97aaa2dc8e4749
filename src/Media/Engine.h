#pragma once

#include "Media/MediaTypes.h"
#include "Media/Publishing.h"

#include <QImage>

#include <chrono>
#include <functional>
#include <memory>

namespace rovane::media {

/// What an engine tells its player, from the engine's threads.
struct EngineEvent {
    enum class Kind { Prepared, FirstFrame, Stalled, Playable, Finished, Failed, Frame, SizeChanged, Seeked };
    Kind kind;
    MediaInfo info;
    QString message;
    QSize size;
};

/// One stream's reading, decoding and timing, on threads of its own. It ends by itself once closed:
/// nothing that the main thread does waits for the network or for a decoder.
class Engine {
public:
    /// Called on the engine's threads; it must only hand the event over.
    using Sink = std::function<void(EngineEvent)>;

    virtual ~Engine() = default;

    /// Stops everything and sends no further event. Returns at once.
    virtual void close() = 0;
    virtual void setPaused(bool paused) = 0;
    virtual void seek(double seconds) = 0;
    /// The size, in pixels, that pictures are scaled to on the decoding thread; natural when empty.
    virtual void setOutputSize(QSize size) = 0;
    /// Hidden video is decoded but not scaled.
    virtual void setVideoVisible(bool visible) = 0;

    virtual QImage currentFrame() const = 0;
    /// In seconds from the start of the stream.
    virtual double position() const = 0;
    virtual MediaStatistics statistics() const = 0;
};

/// The engines live in a library of their own, with the decoders and the sound output. Those bring more
/// than a hundred shared libraries, whose loading took half of the program's start, so the library is
/// loaded when a stream first needs it, or ahead of that once the program shows its first picture.
class EngineLibrary {
public:
    struct Functions {
        /// Starts opening `address` at once.
        std::shared_ptr<Engine> (*start)(const QString& address, const MediaOptions& options,
                                         Engine::Sink sink, bool paused);
        /// How many engines still have threads running.
        int (*running)();
        /// Waits until every closed engine has ended; false when some still run after `limit`.
        bool (*waitUntilAllEnded)(std::chrono::milliseconds limit);
        /// Readies what every first stream would otherwise wait for.
        void (*warmUp)();
        /// Starts capturing at once; the stream begins with `Publisher::start`.
        std::shared_ptr<Publisher> (*publish)(const PublishSettings& settings, Publisher::Sink sink);
    };

    /// The name of the library's one exported function, which returns its `Functions`.
    static constexpr auto kEntry = "rovaneMediaEngine";

    /// Loads the library unless it is loaded. Null when it cannot be loaded.
    static const Functions* load();
    /// Null until the library is loaded.
    static const Functions* loaded();
    /// Loads the library and warms it up, ahead of the first stream. It is loaded on the main thread: a
    /// library loaded on another thread upset the leak checker at the program's end.
    static void preload();
};

}  // namespace rovane::media
