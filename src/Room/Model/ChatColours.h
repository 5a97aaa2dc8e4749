#pragma once

#include "Platform/Scope.h"
#include "Records/RVColorBrgInfo.h"

#include <QObject>

namespace rovane {

/// Which colours the signed-in viewer may chat in, counted from the lines sent before and in the open room.
/// Kept only while the client runs, and gone with the user.
class ChatColours : public QObject, public Service<ChatColours> {
public:
    ChatColours();

    const RVColorBrgInfo& info() const { return info_; }
    /// The chat's sign-in answer tells the lines sent before and the viewer's permission there.
    void countSignedIn(const Json& loginAnswer, int siteTier);
    /// The chat has echoed a line of the viewer's own.
    void countOwnLine();
    /// A new chat of a room begins: its lines count from nothing.
    void startRoom() { info_.crrMsgAddCnt = 0; }
    void leaveRoom();

private:
    RVColorBrgInfo info_;
};

}  // namespace rovane
