#pragma once

#include <QColor>

namespace rovane {

namespace VideoPlayerTool {

/// Turns the screen as `DeviceTool::toFullScreen` does.
void toFullScreen(bool fullScreen);
/// The colour of a coloured barrage by its index; white for 0 and any index not known.
QColor getColorBarrageWithType(int type);

}  // namespace VideoPlayerTool

}  // namespace rovane
