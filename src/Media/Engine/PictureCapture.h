#pragma once

#include "Media/Engine/PictureScaler.h"
#include "Media/Engine/PublishSources.h"
#include "Media/Engine/PublisherShared.h"
#include "Media/Engine/ScreenScaler.h"
#include "Media/Engine/StreamEncoder.h"

#include <optional>

namespace rovane::media {

/// The picture thread: takes a picture at every frame's time, shows it and, while a stream runs, encodes
/// it. A frame whose time has passed before the last one was done is skipped, so that the stream's times
/// stay those of the clock.
class PictureCapture {
public:
    /// Until the publisher closes.
    static void run(const std::shared_ptr<PublisherShared>& shared);

private:
    using Steady = PublisherShared::Steady;

    /// What the owner asked for when a frame's work began.
    struct Request {
        CameraPosition camera;
        bool beauty;
        double zoom;
        QSize previewSize;
        bool streaming;
        bool keyFrame;
    };

    PictureCapture(PublisherShared& shared, std::unique_ptr<StreamEncoder> encoder);

    /// Nothing once the publisher has closed.
    std::optional<Request> waitForRequest();
    void openSource(CameraPosition camera);
    void loseCamera();
    void takePicture(Request request);
    void show(const AVFrame* frame, QSize previewSize);
    void encode(AVFrame* frame, bool keyFrame);

    PublisherShared& shared_;
    std::unique_ptr<StreamEncoder> encoder_;
    PictureScaler scaler_;
    ScreenScaler previewScaler_;
    Steady::duration frameTime_;
    std::unique_ptr<PictureSource> source_;
    std::optional<CameraPosition> sourceCamera_;
    /// The frames' times count from the thread's start, whichever camera takes them: a stream's times go on
    /// when the anchor switches the camera.
    Steady::time_point epoch_;
    int64_t slot_ = 0;
    /// The start that the encoded frames belong to, and the slot of its first frame.
    int stream_ = 0;
    std::optional<int64_t> streamStartSlot_;
};

}  // namespace rovane::media
