#pragma once

#include "App/State/RVDBManager.h"
#include "Platform/Scope.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace rovane {

/// A setting of this device, or a single record that a feature keeps on it, stored under its id in its
/// table. The feature that uses one declares it, with the value it has until it is first changed.
template <class T>
struct DeviceSetting {
    const char* id;
    T firstValue{};
    Table table = Table::Device;
};

/// Switches, whole numbers and choices are stored as a list of one number, texts as a list of one text, and
/// records as they stand.
template <class T>
concept StoredAsNumber = std::is_integral_v<T> || std::is_enum_v<T>;
template <class T>
concept SettingValue = StoredAsNumber<T> || std::same_as<T, QString> || std::same_as<T, QJsonObject>;

/// A small preference of this device kept under its key in the platform's defaults rather than in the
/// store. The feature that uses one declares it, with the value it has while none is kept.
template <class T>
struct DefaultsSetting {
    const char* key;
    T firstValue{};
};

/// A text, a list of texts, or a whole number kept as its decimal text.
template <class T>
concept DefaultsValue = std::same_as<T, int> || std::same_as<T, QString> || std::same_as<T, QStringList>;

/// The settings and the features' single records, stored as they change. Whoever shows or follows one reads
/// it here and listens to `settingChanged`; whoever changes one asks here.
class RVSettings : public QObject, public Service<RVSettings> {
    Q_OBJECT

public:
    /// Stores the first values of the client's own settings that this device has never had.
    RVSettings();

    template <SettingValue T>
    T value(const DeviceSetting<T>& setting) const {
        const Json stored = RVDBManager::shared().getObjectById(setting.id, setting.table);
        if constexpr (std::same_as<T, QJsonObject>)
            return stored.isNull() ? setting.firstValue : stored.safeDict();
        else if constexpr (std::same_as<T, QString>)
            return stored.at(0).isNull() ? setting.firstValue : stored.at(0).safeString();
        else
            return stored.at(0).isNull() ? setting.firstValue : static_cast<T>(stored.at(0).safeInteger());
    }
    /// Stores the value and signals `settingChanged`, unless the setting has it already.
    template <SettingValue T>
    void setValue(const DeviceSetting<T>& setting, const T& newValue) {
        if (value(setting) == newValue)
            return;
        RVDBManager& store = RVDBManager::shared();
        if constexpr (std::same_as<T, QJsonObject>)
            store.putDict(newValue, setting.id, setting.table);
        else if constexpr (std::same_as<T, QString>)
            store.putString(newValue, setting.id, setting.table);
        else
            store.putNumber(static_cast<qint64>(newValue), setting.id, setting.table);
        emit settingChanged(setting.id);
    }
    /// Removes the stored value, so that the setting has its first value again, and signals
    /// `settingChanged` if one was stored.
    template <SettingValue T>
    void forget(const DeviceSetting<T>& setting) {
        RVDBManager& store = RVDBManager::shared();
        if (store.getObjectById(setting.id, setting.table).isNull())
            return;
        store.deleteObjectById(setting.id, setting.table);
        emit settingChanged(setting.id);
    }

    /// Static, since the environment reads its own before anything else is made.
    template <DefaultsValue T>
    static T value(const DefaultsSetting<T>& setting) {
        const QVariant kept = keptDefault(setting.key);
        if (!kept.isValid())
            return setting.firstValue;
        if constexpr (std::same_as<T, int>)
            return kept.toInt();
        else if constexpr (std::same_as<T, QString>)
            return kept.toString();
        else
            return kept.toStringList();
    }
    /// Keeps the value and signals `settingChanged` with its key, unless it is kept already.
    template <DefaultsValue T>
    void setValue(const DefaultsSetting<T>& setting, const T& newValue) {
        if (keptDefault(setting.key).isValid() && value(setting) == newValue)
            return;
        if constexpr (std::same_as<T, int>)
            keepDefault(setting.key, QString::number(newValue));
        else
            keepDefault(setting.key, newValue);
        emit settingChanged(setting.key);
    }
    /// For what happens only once on this device: while the setting holds no text, keeps `mark` in it and
    /// returns true; false ever after.
    bool markOnce(const DefaultsSetting<QString>& setting, const QString& mark);
    /// Counts one more of what the setting counts, and returns the count with this one.
    int checkEnterTimesForKey(const DefaultsSetting<int>& counter);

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
    /// The setting of that id has a new value.
    void settingChanged(const QString& id);

private:
    /// Invalid when none is kept.
    static QVariant keptDefault(const char* key);
    static void keepDefault(const char* key, const QVariant& value);
};

}  // namespace rovane
