#pragma once

namespace rovane {

/// Adds the level badges that `RVUserLevelTool` names to the picture catalogue.
void addLevelPictures();

}  // namespace rovane
