#pragma once

namespace rovane {

class BarrageTool;

/// The app's one connection to a room's chat, as a view reaches it: it hands the connection to the features'
/// commands, which speak over it, and never needs the connection's own header.
namespace ChatConnection {

BarrageTool& shared();
/// The connection has signed in to the room's chat: only then does what is sent go out.
bool isSignedIn();

}  // namespace ChatConnection
}  // namespace rovane
