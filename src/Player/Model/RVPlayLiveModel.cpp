#include "Player/Model/RVPlayLiveModel.h"

#include "Player/Model/RVCdnTool.h"
#include "Player/Model/VARizoRouteTool.h"

#include <QUrlQuery>

namespace rovane {

RVPlayLiveModel::RVPlayLiveModel(const RVRoomInfo& info)
    : title_(info.title),
      gameId_(info.gameId),
      cdnsConfig_(info.flashvars.cdnsConfig.value_or(RVCdnsConfig{})) {
    chooseLine();
}

void RVPlayLiveModel::chooseLine() {
    const RVCdnsConfig& config = cdnsConfig_;
    if (const auto chosen = VARizoRouteTool::route();
        chosen && config.offers(chosen->route, chosen->quality)) {
        selectedRoute = chosen->route;
        selectedQuality = chosen->quality;
        return;
    }
    const auto own = std::ranges::find_if(
        config.lines, [&](const QStringList& line) { return line.contains(config.cdns); });
    selectedRoute = own == config.lines.end() ? 0 : static_cast<int>(own - config.lines.begin());
    bool isNumber = false;
    const int rate = config.rate.toInt(&isNumber);
    selectedQuality = nearestQuality(isNumber && config.offers(selectedRoute, rate) ? rate : kDefaultQuality);
}

int RVPlayLiveModel::slotCount() const {
    const auto& lines = cdnsConfig_.lines;
    return selectedRoute >= 0 && selectedRoute < countOf(lines)
               ? countOf(lines[static_cast<size_t>(selectedRoute)])
               : 0;
}

int RVPlayLiveModel::nearestQuality(int wanted) const {
    for (int quality = wanted; quality < slotCount(); ++quality) {
        if (cdnsConfig_.offers(selectedRoute, quality))
            return quality;
    }
    for (int quality = std::min(wanted, slotCount()) - 1; quality >= 0; --quality) {
        if (cdnsConfig_.offers(selectedRoute, quality))
            return quality;
    }
    return wanted;
}

bool RVPlayLiveModel::isMultiDecode() const {
    int offered = 0;
    for (int quality = 0; quality < slotCount(); ++quality)
        offered += cdnsConfig_.offers(selectedRoute, quality);
    return offered > 1;
}

QString RVPlayLiveModel::cdn() const {
    return cdnsConfig_.cdnAt(selectedRoute, selectedQuality);
}

QString RVPlayLiveModel::getQualityName() const {
    return cdnsConfig_.rateNames.value(selectedQuality);
}

QString RVPlayLiveModel::getPlayUrl() const {
    if (!cdnsConfig_.offers(selectedRoute, selectedQuality))
        return {};
    return RVCdnTool::shared().playAddress(cdnsConfig_, cdn(), selectedQuality);
}

QString RVPlayLiveModel::getAudioPlayUrl() const {
    if (selectedRoute < 0 || selectedRoute >= countOf(cdnsConfig_.lines))
        return {};
    QUrl address(getPlayUrl());
    QUrlQuery query(address);
    query.addQueryItem("only-audio", "1");
    address.setQuery(query);
    return address.toString();
}

void RVPlayLiveModel::nextRoute() {
    const int lines = countOf(cdnsConfig_.lines);
    if (automaticNexts_ >= lines)
        return;
    ++automaticNexts_;
    selectedRoute = selectedRoute + 1 >= lines ? 0 : selectedRoute + 1;
}

}  // namespace rovane
