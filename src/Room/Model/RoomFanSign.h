#pragma once

#include "Network/Callbacks.h"

namespace rovane {

/// The daily sign-in of a fan in an anchor's room, as both rooms offer it.
namespace RoomFanSign {

/// Asks whether the viewer has signed in as the anchor's fan in this room today; `known` hears the answer.
void loadStatus(const QString& roomId, Owner owner, std::function<void(bool signedToday)> known);

/// Signs the viewer in as the anchor's fan for today: `signedNow` hears the coins that it earned, and
/// `signedEarlier` that the viewer had signed in today already. Any other refusal is shown as worded.
void sign(const QString& roomId, Owner owner, std::function<void(qint64 coins)> signedNow,
          Action signedEarlier);

/// What a room tells of a new sign-in, under the title "签到成功".
QString signedInDetail(qint64 coins);

}  // namespace RoomFanSign

}  // namespace rovane
