#pragma once

#include <QStringList>

namespace sandbox {

class World;

/// The demo accounts share this password. Their names are "demo", "admin", "newbie" and "anchor".
inline constexpr auto kDemoPassword = "rovane123";

// Rooms that are special. Those from 100 on that are not named here are live.
inline constexpr int kGameRoom = 100;
inline constexpr int kAwayRoom = 106;
inline constexpr int kWarnedRoom = 107;
inline constexpr int kRoomWithoutFireworks = 105;
/// The first of a run of portrait rooms.
inline constexpr int kPortraitRoom = 140;
/// The room of the demo anchor, "anchor", who broadcasts from the client. Away until then.
inline constexpr int kAnchorRoom = 153;

void addDemoData(World& world);
/// Adds live copies of the demo rooms, under numbered titles, until there are `count`: a long list.
void addRoomsUpTo(World& world, int count);

/// A believable name for the viewer with that number.
QString viewerName(int number);

}  // namespace sandbox
