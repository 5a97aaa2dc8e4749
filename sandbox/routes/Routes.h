#pragma once

#include "sandbox/Sandbox.h"

namespace sandbox {

void addAccountRoutes(Sandbox& sandbox);
void addFollowRoutes(Sandbox& sandbox);
void addGiftRoutes(Sandbox& sandbox);
void addHomeRoutes(Sandbox& sandbox);
void addLaunchRoutes(Sandbox& sandbox);
void addPictureRoutes(Sandbox& sandbox);
void addRoomRoutes(Sandbox& sandbox);

}  // namespace sandbox
