#pragma once

#include "Search/Model/SearchModels.h"

namespace rovane {

/// The search's room-entry rule: an upright room, or one of the game that plays upright, opens the
/// portrait room with that room alone, presented over the search; any other pushes the game room.
void enterSearchRoom(const SearchLiveModel& room);

}  // namespace rovane
