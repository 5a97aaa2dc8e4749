#pragma once

namespace rovane {

/// Adds the portrait room's pictures that are drawn in code: the fans badges, the slot machine's chance
/// badges and the first-use guides.
void addPortraitPictures();

}  // namespace rovane
