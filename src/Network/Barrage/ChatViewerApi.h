#pragma once

#include "Network/Callbacks.h"

namespace rovane {

/// The endpoints that give the viewer's identity in an anchor's chat.
namespace ChatViewerApi {

void loadChatMsgWithAnchorId(const QString& anchorUid, const Callbacks& callbacks);
void loadTryLiveChatMsg(const QString& anchorUid, const Callbacks& callbacks);

}  // namespace ChatViewerApi
}  // namespace rovane
