#pragma once

namespace rovane {

/// Whether the viewer may take the rooms' rewards (the slot machine, gold eggs and red envelopes). A
/// guest is asked to sign in; an account that the platform does not trust yet is sent to prove its phone,
/// bind one, or complete a social account first. Only then is the answer true.
bool viewerMayTakeRewards();

}  // namespace rovane
