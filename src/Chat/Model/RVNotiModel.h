#pragma once

#include <QString>

namespace rovane {

/// A notice that runs across the top of the video.
struct RVNotiModel {
    enum class Kind { Content = 0, FromActionTarget = 1 };

    Kind notiType = Kind::Content;
    QString content;
    QString from;
    QString action;
    QString target;
    QString desc;
};

}  // namespace rovane
