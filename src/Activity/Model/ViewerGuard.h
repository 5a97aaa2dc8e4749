#pragma once

#include "Activity/Model/RVUserGuardModel.h"
#include "Platform/Owner.h"

#include <optional>

namespace rovane {

/// The signed-in viewer's guard of the room being watched, asked for with the room. A guest has none.
class ViewerGuard {
public:
    /// Asks for the guard of `roomId`, whose reply dies with `owner`; does nothing for a guest.
    void load(const QString& roomId, Owner owner);
    void forget() { guard_.reset(); }
    const std::optional<RVUserGuardModel>& guard() const { return guard_; }

private:
    std::optional<RVUserGuardModel> guard_;
};

}  // namespace rovane
