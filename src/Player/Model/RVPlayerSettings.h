#pragma once

#include "App/State/RVSettings.h"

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

/// The player's settings: the decoding, the warning before a play on mobile data, and the look of the
/// flying lines drawn over the stream.
struct RVPlayerSettings {
    bool hardDecode = false;
    bool warnNoWifi = true;
    RVBarrageConfig barrageConfig;

    /// Takes over what the stored record has, and keeps the rest.
    void update(const Json& stored);
    QJsonObject toJson() const;
    bool operator==(const RVPlayerSettings&) const = default;
};

/// The player's settings are kept as one record with the user's rows, and the decoding and the warning once
/// more in a second one, which wins where they differ.
namespace PlayerSettings {

/// Whether `RVSettings::settingChanged` with that id tells of a change of these settings: a change stores
/// one of the two records, or both.
bool isPlayerSetting(const QString& settingId);
RVPlayerSettings current();
void setHardDecode(bool hardDecode);
void setWarnNoWifi(bool warns);
void setBarrageConfig(const RVBarrageConfig& config);

}  // namespace PlayerSettings

}  // namespace rovane
