#pragma once

#include "Common/Model/Links.h"
#include "Web/Model/RVShareContent.h"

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
/// The share sheet in its form for web pages, with its refresh and browser items.
inline constexpr Route<RVShareContent> webShare{"webShare"};
}  // namespace pages

}  // namespace rovane
