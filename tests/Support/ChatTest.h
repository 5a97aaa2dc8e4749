#pragma once

#include "Chat/Model/ViewerStanding.h"
#include "Network/Barrage/BarrageTool.h"
#include "Support/AppTest.h"
#include "sandbox/ChatServer.h"

namespace rovane {

/// A client whose rooms chat through the sandbox's chat server, where the demo viewers keep quiet.
class ChatTest : public AppTest {
protected:
    ChatTest() { chat.setDemoRate(0); }

    /// The information of a room, as its page loads it, and the reply's data.
    RVRoomInfo roomInfo(int roomId, Json* data = nullptr);
    /// Joins the room's chat as a room page does when it opens, and keeps `standing` as its session would.
    void enter(BarrageTool& client, const RVRoomInfo& info);
    /// Whether the chat server comes to see a sign-in under that nickname.
    bool signsInAs(const QString& nickname);

    sandbox::ChatServer& chat = sandbox.part<sandbox::ChatServer>();
    /// The owner of what a test subscribes to the chat in the place of a room.
    QObject listener;
    /// The viewer's standing in the room last entered.
    ViewerStanding standing;

private:
    /// Ends with each entry: the standing follows the room last entered.
    Lifetime standingWatch_;
};

}  // namespace rovane
