#pragma once

#include "sandbox/Sandbox.h"

namespace sandbox {

void addAccountRoutes(Sandbox& sandbox);
void addFollowRoutes(Sandbox& sandbox);
void addGiftRoutes(Sandbox& sandbox);
void addHomeRoutes(Sandbox& sandbox);
void addLaunchRoutes(Sandbox& sandbox);
void addMineRoutes(Sandbox& sandbox);
void addPictureRoutes(Sandbox& sandbox);
void addRoomRoutes(Sandbox& sandbox);
void addStreamRoutes(Sandbox& sandbox);

/// Gifts a second from the demo accounts to each room that someone watches; 0 stops them.
void setDemoGiftRate(Sandbox& sandbox, int giftsPerSecond);
/// The quality slot that live rooms offer first, from 0 (the best) to 3.
void setFirstQuality(Sandbox& sandbox, int slot);

}  // namespace sandbox
