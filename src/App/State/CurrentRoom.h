#pragma once

#include "Platform/Scope.h"
#include "Records/RVRoomInfo.h"

#include <QObject>

namespace rovane {

/// The room that is being entered or watched. The room session of the page on screen writes it; the rest
/// of the application reads it, and hears of each change.
class CurrentRoom : public QObject, public Service<CurrentRoom> {
    Q_OBJECT

public:
    /// Empty while no room is open.
    const std::optional<RVRoomConfig>& config() const { return config_; }
    /// Null until the room's information, or what its configuration tells of it, is known.
    const RVRoomInfo* info() const { return info_ ? &*info_ : nullptr; }

    /// Another room: what was known of the earlier one goes.
    void setConfig(const RVRoomConfig& config);
    void setInfo(const RVRoomInfo& info);
    /// No room is open any more.
    void clear();

signals:
    void changed();

private:
    std::optional<RVRoomConfig> config_;
    std::optional<RVRoomInfo> info_;
};

}  // namespace rovane
