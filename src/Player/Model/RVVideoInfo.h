#pragma once

#include "Records/Json.h"

namespace rovane {

/// A recorded video, as the video lists give it.
struct RVVideoInfo {
    struct Flashvars {
        /// The folder of the video's file, and the file's name in it.
        QString VideoUrl;
        QString VideoID;
    };

    QString spic;
    QString title;
    /// Seconds since 1970, as text.
    QString addTime;
    QString playCnt;
    Flashvars flashvars;

    /// What the player opens: the folder and the file joined.
    QString playAddress() const { return QString("%1/%2").arg(flashvars.VideoUrl, flashvars.VideoID); }

    static RVVideoInfo fromJson(const Json& json);
};

}  // namespace rovane
