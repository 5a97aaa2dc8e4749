#pragma once

#include "Common/Model/Router.h"

namespace rovane {

/// Fills the route table with the pages of every feature that is built, and the tabs.
void addAppPages(Router& router);

/// A room that a link or a push asks for, which never interrupts a room or a presented page.
void enterRoomFromOutside(const QString& roomId, bool verscr);

}  // namespace rovane
