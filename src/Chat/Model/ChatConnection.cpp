#include "Chat/Model/ChatConnection.h"

#include "Network/Barrage/BarrageTool.h"

namespace rovane::ChatConnection {

BarrageTool& shared() {
    return BarrageTool::shared();
}

bool isSignedIn() {
    return shared().connectState() == BarrageState::SignedIn;
}

}  // namespace rovane::ChatConnection
