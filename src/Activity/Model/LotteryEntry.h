#pragma once

namespace rovane::LotteryEntry {

/// The slot machine of a room's more panel, for a viewer who may take rewards (`viewerMayTakeRewards`);
/// a trusted viewer without a chance is told so.
void open();

}  // namespace rovane::LotteryEntry
