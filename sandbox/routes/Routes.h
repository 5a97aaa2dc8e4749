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

}  // namespace sandbox
