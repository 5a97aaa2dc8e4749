#pragma once

#include "Records/Json.h"

namespace rovane {

/// The anchor's broadcast, as the start of it gives it.
struct MPLiveModel {
    QString publishUrl;
    QString rtmpUrl;
    QString videoId;
    int status = 0;

    static MPLiveModel fromJson(const Json& json);
    /// Where the stream goes: the RTMP base address, a slash and the stream's id.
    QString pushAddress() const { return rtmpUrl + '/' + videoId; }
    /// A start that names no address or no stream cannot be broadcast to.
    bool isUsable() const { return !rtmpUrl.isEmpty() && !videoId.isEmpty(); }
};

}  // namespace rovane
