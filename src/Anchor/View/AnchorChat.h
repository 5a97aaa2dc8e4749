#pragma once

#include "Gift/Model/LikeCounter.h"
#include "Room/Model/MPVistorModel.h"
#include "Room/View/RoomChatReceiver.h"

namespace rovane {

/// The chat of the anchor's own room, as the anchor's overlay shows it: the lines, gifts, greetings and
/// notices in the list, and the likes and visitors as signals. The anchor reads the chat and writes nothing
/// to it.
class AnchorChat : public RoomChatReceiver {
    Q_OBJECT

public:
    AnchorChat(ChatListView& list, const RoomSession& session);
    ~AnchorChat() override;

signals:
    void liked(const rovane::LikesHeard& likes);
    void vistorCame(const std::vector<rovane::MPVistorModel>& visitors);

private:
    void subscribeRoom(QObject* listening) override;
    /// The broadcast goes on without chat; the account is signed out of the app.
    void signedInElsewhere() override;
};

}  // namespace rovane
