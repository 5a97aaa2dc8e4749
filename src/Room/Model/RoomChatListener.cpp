#include "Room/Model/RoomChatListener.h"

#include "Network/Barrage/BarrageTool.h"
#include "Room/Model/RoomChatRules.h"

namespace rovane {

void RoomChatListener::listen() {
    BarrageTool& chat = BarrageTool::shared();
    QObject* listening = chat.listen(this);
    RoomChatRules::answerConnection(chat, listening);
    connect(&chat, &BarrageTool::didBarrageStatusChanged, listening, [this](BarrageState state) {
        if (state == BarrageState::Connecting)
            emit chatConnecting();
    });
    connect(&chat, &BarrageTool::didLoginBarrageServer, listening,
            [this](const QJsonObject& answer) { emit chatSignedIn(Json(answer)); });
    connect(&chat, &BarrageTool::didFinshloadInfo, listening, [this] { emit chatServersTaken(); });
    connect(&chat, &BarrageTool::didRecivedCntChange, listening,
            [this](qint64 viewers) { emit viewersCounted(viewers); });
    subscribe(listening);
}

void RoomChatListener::stopListening() {
    BarrageTool::shared().stopListening(this);
}

bool RoomChatListener::isListening() const {
    return BarrageTool::shared().isListening(this);
}

void RoomChatListener::endChat() {
    BarrageTool& client = BarrageTool::shared();
    stopListening();
    client.closeSocket();
    client.reset();
}

}  // namespace rovane
