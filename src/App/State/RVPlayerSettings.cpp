#include "App/State/RVPlayerSettings.h"

namespace rovane {
namespace {

template <class Field, class Reader>
void readIfPresent(const Json& stored, Field& field, Reader reader) {
    if (!stored.isNull())
        field = static_cast<Field>(std::invoke(reader, stored));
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

}  // namespace rovane
