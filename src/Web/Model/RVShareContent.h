#pragma once

#include "App/State/RVAPIConfig.h"

#include <QImage>

namespace rovane {

struct RVShareContent {
    enum class Kind { LinkCard = 0, Image = 1, AnimatedImage = 2 };

    QString title = "好游戏好主播天天都在播，精彩就在#洛凡直播#";
    QString content = "我正在洛凡直播观看直播";
    QString url = RVAPIConfig::shared().baseUrl();
    QString imageUrl;
    QImage image;
    Kind shareType = Kind::LinkCard;
};

}  // namespace rovane
