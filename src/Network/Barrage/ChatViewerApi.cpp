#include "Network/Barrage/ChatViewerApi.h"

#include "Network/ApiRequest.h"

namespace rovane::ChatViewerApi {

void loadChatMsgWithAnchorId(const QString& anchorUid, const Callbacks& callbacks) {
    ApiRequest::post("public/room.viewer").with("uid", anchorUid).withSidOrEmpty().send(callbacks);
}

void loadTryLiveChatMsg(const QString& anchorUid, const Callbacks& callbacks) {
    ApiRequest::post("public/room.trylive_viewer").with("uid", anchorUid).withSidOrEmpty().send(callbacks);
}

}  // namespace rovane::ChatViewerApi
