#include "App/State/RVSettings.h"

#include "App/State/RVDBManager.h"
#include "Platform/UserDefaults.h"
#include "Records/RVRoomConfig.h"

namespace rovane {
namespace {

/// The values stored for the portrait default.
enum class PortraitDefault { OnFromTheStart = 1, SwitchedOn = 2, SwitchedOff = 3 };

constexpr DeviceSetting<bool> kSuspendClosed{"suspend_close_id", false};
constexpr DeviceSetting<bool> kBackPlay{"app_backplay_id", true};
constexpr DeviceSetting<PortraitDefault> kPortraitDefault{"kRVDRMPSwichID", PortraitDefault::OnFromTheStart};

}  // namespace

RVSettings::RVSettings() {
    for (const auto& [id, firstValue] : {std::pair{kSuspendClosed.id, qint64{kSuspendClosed.firstValue}},
                                         {kBackPlay.id, qint64{kBackPlay.firstValue}},
                                         {kPortraitDefault.id, qint64(kPortraitDefault.firstValue)}}) {
        if (!RVDBManager::shared().getNumberById(id, Table::Device))
            RVDBManager::shared().putNumber(firstValue, id, Table::Device);
    }
}

QVariant RVSettings::keptDefault(const char* key) {
    return UserDefaults::shared().value(key);
}

void RVSettings::keepDefault(const char* key, const QVariant& value) {
    UserDefaults::shared().setValue(key, value);
}

bool RVSettings::markOnce(const DefaultsSetting<QString>& setting, const QString& mark) {
    if (!value(setting).isEmpty())
        return false;
    setValue(setting, mark);
    return true;
}

int RVSettings::checkEnterTimesForKey(const DefaultsSetting<int>& counter) {
    const int count = value(counter) + 1;
    setValue(counter, count);
    return count;
}

bool RVSettings::suspendClosed() const {
    return value(kSuspendClosed);
}

void RVSettings::setSuspendClosed(bool closed) {
    setValue(kSuspendClosed, closed);
}

bool RVSettings::isAppBackPlay() const {
    return value(kBackPlay);
}

void RVSettings::setAppBackPlay(bool plays) {
    setValue(kBackPlay, plays);
}

bool RVSettings::isDrmpDefault() const {
    // Only the values this app writes mean on; anything else found in the store is off.
    const PortraitDefault stored = value(kPortraitDefault);
    return stored == PortraitDefault::OnFromTheStart || stored == PortraitDefault::SwitchedOn;
}

void RVSettings::setIsDrmpDefault(bool portrait) {
    setValue(kPortraitDefault, portrait ? PortraitDefault::SwitchedOn : PortraitDefault::SwitchedOff);
}

bool RVSettings::isDrmpByGameID(const QString& gameId) const {
    return gameId == kEntertainmentGameId && isDrmpDefault();
}

bool RVSettings::isDrmpByGameName(const QString& gameName) const {
    return gameName == "百变娱乐" && isDrmpDefault();
}

}  // namespace rovane
