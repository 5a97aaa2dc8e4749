#pragma once

#include "Common/Model/Links.h"

#include <functional>

namespace rovane {

/// A page in a sheet over the lower part of the game room, and what its room links do there.
struct PopupWebPage {
    QString address;
    /// Called with the room's id after the sheet has closed; without it such links do nothing.
    std::function<void(const QString& roomId)> switchRoom;
};

namespace pages {
inline constexpr Route<PopupWebPage> popupWeb{"popupWeb"};
}  // namespace pages

}  // namespace rovane
