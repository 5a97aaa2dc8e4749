#include "Player/Model/VideoPlayerTool.h"

#include "Common/Model/DeviceTool.h"

#include <array>

namespace rovane {

void VideoPlayerTool::toFullScreen(bool fullScreen) {
    DeviceTool::toFullScreen(fullScreen);
}

QColor VideoPlayerTool::getColorBarrageWithType(int type) {
    static constexpr std::array<QColor, 6> kColours{
        QColor(60, 114, 250), QColor(242, 135, 50), QColor(42, 152, 67),
        QColor(233, 93, 132), QColor(189, 24, 243), QColor(242, 36, 65),
    };
    return type >= 1 && type <= static_cast<int>(kColours.size()) ? kColours[static_cast<size_t>(type - 1)]
                                                                  : QColor(Qt::white);
}

}  // namespace rovane
