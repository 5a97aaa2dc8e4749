#include "Player/Model/RVCdnsConfig.h"

namespace rovane {
namespace {

QString firstChoice(const Json& json) {
    return json.safeString().section('|', 0, 0).section('-', 0, 0);
}

QStringList textsOf(const Json& array) {
    QStringList texts;
    for (const Json& element : array.safeArray())
        texts += element.safeString();
    return texts;
}

}  // namespace

RVPreloadCdn RVPreloadCdn::fromJson(const Json& json) {
    return {.cdns = firstChoice(json["cdns"]), .rate = firstChoice(json["rate"])};
}

RVCdnsConfig RVCdnsConfig::fromJson(const Json& json) {
    RVCdnsConfig config{
        .vid = json["vid"].safeString(),
        .cdns = json["cdns"].safeString(),
        .rate = json["rate"].safeString(),
        .lineNames = textsOf(json["lineNames"]),
        .rateNames = textsOf(json["rateNames"]),
    };
    for (const Json& line : json["lines"].safeArray())
        config.lines.push_back(textsOf(line));
    return config;
}

}  // namespace rovane
