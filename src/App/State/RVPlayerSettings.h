#pragma once

#include "Records/Json.h"

namespace rovane {

/// How the flying barrage is shown.
struct RVBarrageConfig {
    enum class Position { Top = 0, Everywhere = 1, Bottom = 2 };
    enum class Size { Large = 0, Medium = 1, Small = 2 };

    bool closed = false;
    double alpha = 1;
    Position posType = Position::Everywhere;
    Size sizeType = Size::Medium;

    int getFontSize() const;
    bool operator==(const RVBarrageConfig&) const = default;
};

struct RVPlayerSettings {
    bool hardDecode = false;
    bool warnNoWifi = true;
    RVBarrageConfig barrageConfig;

    /// Takes over what the stored record has, and keeps the rest.
    void update(const Json& stored);
    QJsonObject toJson() const;
    bool operator==(const RVPlayerSettings&) const = default;
};

}  // namespace rovane
