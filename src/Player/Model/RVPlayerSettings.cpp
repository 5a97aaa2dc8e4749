#include "Player/Model/RVPlayerSettings.h"

namespace rovane {
namespace {

const DeviceSetting<QJsonObject> kRecord{"playerSettings", {}, Table::User};
const DeviceSetting<QJsonObject> kDecodingAndWarning{"otherConfig", {}, Table::User};

template <class Field, class Reader>
void readIfPresent(const Json& stored, Field& field, Reader reader) {
    if (!stored.isNull())
        field = static_cast<Field>(std::invoke(reader, stored));
}

void change(const std::function<void(RVPlayerSettings&)>& edit) {
    const RVPlayerSettings before = PlayerSettings::current();
    RVPlayerSettings settings = before;
    edit(settings);
    if (settings == before)
        return;
    RVSettings& store = RVSettings::shared();
    store.setValue(kDecodingAndWarning,
                   {{"warnNoWifi", settings.warnNoWifi}, {"hardDecode", settings.hardDecode}});
    store.setValue(kRecord, settings.toJson());
}

}  // namespace

int RVBarrageConfig::getFontSize() const {
    if (sizeType == Size::Large)
        return 22;
    return sizeType == Size::Medium ? 18 : 16;
}

void RVPlayerSettings::update(const Json& stored) {
    readIfPresent(stored["hardDecode"], hardDecode, &Json::safeBool);
    readIfPresent(stored["warnNoWifi"], warnNoWifi, &Json::safeBool);
    const Json barrage = stored["barrageConfig"];
    readIfPresent(barrage["closed"], barrageConfig.closed, &Json::safeBool);
    readIfPresent(barrage["alpha"], barrageConfig.alpha, &Json::safeFloat);
    readIfPresent(barrage["posType"], barrageConfig.posType, &Json::safeInt);
    readIfPresent(barrage["sizeType"], barrageConfig.sizeType, &Json::safeInt);
}

QJsonObject RVPlayerSettings::toJson() const {
    const QJsonObject barrage{
        {"closed", barrageConfig.closed},
        {"alpha", barrageConfig.alpha},
        {"posType", static_cast<int>(barrageConfig.posType)},
        {"sizeType", static_cast<int>(barrageConfig.sizeType)},
    };
    return {{"hardDecode", hardDecode}, {"warnNoWifi", warnNoWifi}, {"barrageConfig", barrage}};
}

bool PlayerSettings::isPlayerSetting(const QString& settingId) {
    return settingId == kRecord.id || settingId == kDecodingAndWarning.id;
}

RVPlayerSettings PlayerSettings::current() {
    RVPlayerSettings settings;
    for (const DeviceSetting<QJsonObject>* record : {&kRecord, &kDecodingAndWarning})
        settings.update(RVSettings::shared().value(*record));
    return settings;
}

void PlayerSettings::setHardDecode(bool hardDecode) {
    change([hardDecode](RVPlayerSettings& settings) { settings.hardDecode = hardDecode; });
}

void PlayerSettings::setWarnNoWifi(bool warns) {
    change([warns](RVPlayerSettings& settings) { settings.warnNoWifi = warns; });
}

void PlayerSettings::setBarrageConfig(const RVBarrageConfig& config) {
    change([&config](RVPlayerSettings& settings) { settings.barrageConfig = config; });
}

}  // namespace rovane
