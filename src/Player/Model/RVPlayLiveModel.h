#pragma once

#include "Player/Model/RVCdnsConfig.h"
#include "Player/Model/RVVideoInfo.h"

#include <optional>

namespace rovane {

enum class LiveStatus { Warned = -1, Away = 0, Live = 4 };

/// What a room's playback starts from: its stream configuration and a few facts of the room.
struct RVPlaySource {
    QString roomId;
    QString title;
    QString gameId;
    LiveStatus status = LiveStatus::Live;
    RVCdnsConfig cdnsConfig;
};

/// The playback of the open room: line, quality, live or recorded video, chat-only mode, retries.
class RVPlayLiveModel {
public:
    /// The quality that a room starts in, unless the viewer chose another: "高清".
    static constexpr int kDefaultQuality = 2;

    /// Takes the viewer's last choice where the room offers it, else the room's own line.
    explicit RVPlayLiveModel(RVPlaySource source);

    bool chatMode = false;
    /// Live stream, or else the recorded `videoInfo`.
    bool liveOrVideo = true;
    bool hardDecode = false;
    int selectedRoute = 0;
    int selectedQuality = 0;
    int retryCount = 0;
    LiveStatus liveStatus;
    int permisType = 0;
    std::optional<RVVideoInfo> videoInfo;

    const RVPlaySource& source() const { return source_; }
    QString title() const { return source_.title; }
    QString gameId() const { return source_.gameId; }
    QString vid() const { return source_.cdnsConfig.vid; }

    /// Several qualities on the selected line.
    bool isMultiDecode() const;
    /// The CDN of the selection.
    QString cdn() const;
    QString getQualityName() const;
    /// The signed address of the selection; empty when the room offers nothing there.
    QString getPlayUrl() const;
    /// The same, for the sound alone; empty when the line does not exist.
    QString getAudioPlayUrl() const;
    /// After a failure: the next line, until each line has been tried once.
    void nextRoute();

private:
    void chooseLine();
    int slotCount() const;
    /// The offered quality nearest to `wanted` on the selected line, worse ones first.
    int nearestQuality(int wanted) const;

    RVPlaySource source_;
    int automaticNexts_ = 0;
};

}  // namespace rovane
