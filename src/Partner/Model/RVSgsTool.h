#pragma once

#include "Network/Callbacks.h"

namespace rovane {

/// The treasure hunt's endpoints: the platform's, and the prize list of the partner game's own site.
namespace RVSgsTool {

void sgsGetScoreInfoWithUid(const QString& uid, const Callbacks& callbacks);
void sgsBindingSgsAccWithUid(const QString& uid, const QString& account, const QString& aid,
                             const Callbacks& callbacks);
/// The clues of a task: "watch", "chat", "coin" or "gold".
void sgsRecieveScoreWithUid(const QString& uid, const QString& type, const Callbacks& callbacks);
/// A prize, by its key.
void sgsRecieveGiftWithUid(const QString& uid, const QString& type, const Callbacks& callbacks);
/// The partner game's prize list, from the server of the setting "partnerListUrl". A body that is no JSON
/// is a failure.
void sgsGetGiftList(Owner owner, std::function<void(const Json& list)> success, Action failure);

}  // namespace RVSgsTool

}  // namespace rovane
