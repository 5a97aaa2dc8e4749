#include "Records/RVCdnsConfig.h"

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
    for (const Json& rule : json["trules"].safeArray())
        config.trules.push_back({.cdn = rule["cdn"].safeString(), .key = rule["key"].safeString()});
    return config;
}

QString RVCdnsConfig::cdnAt(int route, int quality) const {
    if (route < 0 || route >= countOf(lines))
        return {};
    return lines[static_cast<size_t>(route)].value(quality);
}

bool RVCdnsConfig::offers(int route, int quality) const {
    const QString cdn = cdnAt(route, quality);
    return !cdn.isEmpty() && cdn != "0";
}

QString RVCdnsConfig::keyOf(const QString& cdn) const {
    const auto rule = std::ranges::find(trules, cdn, &RVCdnRule::cdn);
    return rule == trules.end() ? QString() : rule->key;
}

}  // namespace rovane
