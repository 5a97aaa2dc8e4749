#pragma once

namespace rovane::LotteryEntry {

/// The slot machine of a room's more panel, for the viewer who may play it. A guest is asked to sign in;
/// an account that the platform does not trust yet is sent to prove its phone, bind one, or complete a
/// social account first, since the machine's rewards need one of these; a trusted viewer without a chance
/// is told so.
void open();

}  // namespace rovane::LotteryEntry
