#pragma once

#include "App/State/RVPlayerSettings.h"
#include "Platform/Scope.h"

#include <QObject>

#include <functional>

namespace rovane {

/// A switch or a number of this device's settings, stored under its id. The feature that uses one
/// declares it, with the value it has until it is first changed.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct DeviceSetting {
    const char* id;
    T firstValue;
};

/// The settings, stored as they change. Views read them here and ask for every change.
class RVSettings : public QObject, public Service<RVSettings> {
    Q_OBJECT

public:
    /// Reads the stored settings, and stores the first values of those this device has never had.
    RVSettings();

    const RVPlayerSettings& playerSettings() const { return playerSettings_; }
    void setHardDecode(bool hardDecode);
    void setWarnNoWifi(bool warns);
    void setBarrageConfig(const RVBarrageConfig& config);

    template <class T>
    T value(const DeviceSetting<T>& setting) const {
        return static_cast<T>(storedNumber(setting.id).value_or(static_cast<qint64>(setting.firstValue)));
    }
    /// Stores the value and signals `deviceSettingChanged`, unless the setting has it already.
    template <class T>
    void setValue(const DeviceSetting<T>& setting, T newValue) {
        if (value(setting) != newValue)
            storeNumber(setting.id, static_cast<qint64>(newValue));
    }

    /// Whether the mini player is switched off.
    bool suspendClosed() const;
    void setSuspendClosed(bool closed);
    /// Whether sound goes on in the background.
    bool isAppBackPlay() const;
    void setAppBackPlay(bool plays);
    /// Whether entertainment rooms open in the portrait room.
    bool isDrmpDefault() const;
    void setIsDrmpDefault(bool portrait);
    bool isDrmpByGameID(const QString& gameId) const;
    bool isDrmpByGameName(const QString& gameName) const;

signals:
    void playerSettingsChanged();
    void deviceSettingChanged(const QString& id);

private:
    void saveLocalConfig() const;
    void updatePlayerSettings(const std::function<void(RVPlayerSettings&)>& change);
    std::optional<qint64> storedNumber(const QString& id) const;
    void storeNumber(const QString& id, qint64 value);

    RVPlayerSettings playerSettings_;
};

}  // namespace rovane
