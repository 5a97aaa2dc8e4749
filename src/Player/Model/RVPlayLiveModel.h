#pragma once

#include "Network/LAG/LagReport.h"
#include "Network/LAG/RVLagTimeModel.h"
#include "Player/Model/RVVideoInfo.h"
#include "Records/RVRoomInfo.h"

#include <optional>

namespace rovane {

/// The playback of the open room: line, quality, live or recorded video, chat-only mode, retries.
class RVPlayLiveModel {
public:
    /// The quality that a room starts in, unless the viewer chose another: "高清".
    static constexpr int kDefaultQuality = 2;

    /// Takes the viewer's last choice where the room offers it, else the room's own line.
    explicit RVPlayLiveModel(const RVRoomInfo& info);

    bool chatMode = false;
    /// Live stream, or else the recorded `videoInfo`.
    bool liveOrVideo = true;
    bool hardDecode = false;
    int selectedRoute = 0;
    int selectedQuality = 0;
    int retryCount = 0;
    /// Live at first, whatever the room information says: the room applies its status itself, and a
    /// provisional room from a list item knows none.
    LiveStatus liveStatus = LiveStatus::Live;
    int permisType = 0;
    std::optional<RVVideoInfo> videoInfo;
    /// The timing of this play, for the lag reports.
    RVLagTimeModel timeModel;
    /// What this play's lag reports say; a room that moves on to another play carries it over.
    LagReport lagReport;

    const RVCdnsConfig& cdnsConfig() const { return cdnsConfig_; }
    QString title() const { return title_; }
    QString gameId() const { return gameId_; }
    QString vid() const { return cdnsConfig_.vid; }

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

    QString title_;
    QString gameId_;
    RVCdnsConfig cdnsConfig_;
    int automaticNexts_ = 0;
};

}  // namespace rovane
