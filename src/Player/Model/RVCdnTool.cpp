#include "Player/Model/RVCdnTool.h"

#include "App/State/RVAPIConfig.h"
#include "Common/Model/CommonFunc.h"
#include "Network/ApiRequest.h"
#include "Platform/Clock.h"

#include <QUrlQuery>

namespace rovane {
namespace {

constexpr std::array kQualityGroups{"", "_super", "_high", "_normal"};

QString streamBase() {
    const QString base = RVAPIConfig::shared().setting("streamBaseUrl").safeString();
    return base.isEmpty() ? RVAPIConfig::shared().baseUrl() : base;
}

}  // namespace

const std::vector<RVCdnLine>& RVCdnTool::lineTable() {
    static const std::vector<RVCdnLine> table{
        {.cdn = "11", .addressTemplate = "{base}/live/{0}{1}.flv"},
        {.cdn = "12", .addressTemplate = "{base}/hls/{0}{1}/index.m3u8"},
        {.cdn = "13", .addressTemplate = "{rtmp}/live/{0}{1}"},
    };
    return table;
}

QString RVCdnTool::qualityGroup(int quality) {
    return quality >= 0 && quality < countOf(kQualityGroups) ? kQualityGroups[static_cast<size_t>(quality)]
                                                             : QString();
}

void RVCdnTool::updateIPes(const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/cdn/ips.json")
        .with("isp", isp_.isEmpty() ? std::nullopt : std::optional(isp_))
        .send(callbacks.precededBy(this, [this](const Json& reply) {
            dispatched_.clear();
            const QJsonObject lists = reply["data"].safeDict();
            for (auto list = lists.begin(); list != lists.end(); ++list) {
                for (const Json& address : Json(list.value()).safeArray())
                    dispatched_[list.key()] += address.safeString();
            }
        }));
}

void RVCdnTool::setLocalIPInfo(const Json& answer) {
    isp_ = answer["isp"].safeString();
    location_ = answer["location"].safeString();
}

QString RVCdnTool::cdnIPWithCdn(const QString& cdn) {
    RVCdnTool& self = shared();
    const auto found = self.dispatched_.find(cdn);
    self.currentCdnAddress_ = found == self.dispatched_.end() ? QString() : found->second.value(0);
    return self.currentCdnAddress_;
}

int RVCdnTool::cdnIndexWithCdn(const QString& cdn) {
    if (cdn.size() <= 1)
        return 0;
    const auto found = std::ranges::find(lineTable(), cdn, &RVCdnLine::cdn);
    return found == lineTable().end() ? 0 : static_cast<int>(found - lineTable().begin());
}

QString RVCdnTool::playAddress(const RVCdnsConfig& config, const QString& cdn, int quality) const {
    const auto line = std::ranges::find(lineTable(), cdn, &RVCdnLine::cdn);
    if (line == lineTable().end() || config.vid.isEmpty())
        return {};
    const QString rtmp = RVAPIConfig::shared().setting("rtmpBaseUrl").safeString();
    if (line->addressTemplate.contains("{rtmp}") && rtmp.isEmpty())
        return {};
    QString address = line->addressTemplate;
    address.replace("{base}", streamBase()).replace("{rtmp}", rtmp);
    // The id comes from the room's reply: escaped, it cannot lead the address to another path.
    address.replace("{0}", pathSegment(config.vid)).replace("{1}", qualityGroup(quality));
    QUrl url(address);
    if (const auto found = dispatched_.find(cdn); found != dispatched_.end() && !found->second.isEmpty())
        url.setHost(found->second.first());
    QString key = config.keyOf(cdn);
    if (key.isEmpty())
        key = RVAPIConfig::shared().setting("streamSignKey").safeString();
    return signedAddress(url.toString(), key, static_cast<qint64>(Clock::secondsSinceEpoch()));
}

QString RVCdnTool::unsignedAddress(const QString& address) {
    QUrl url(address);
    QUrlQuery query(url);
    query.removeAllQueryItems("t");
    query.removeAllQueryItems("sign");
    url.setQuery(query);
    return url.toString();
}

QString RVCdnTool::signedAddress(const QString& address, const QString& key, qint64 time) {
    QUrl url(address);
    QUrlQuery query(url);
    query.addQueryItem("t", QString::number(time));
    query.addQueryItem("sign", CommonFunc::MD5Hash(key + url.path() + QString::number(time)));
    url.setQuery(query);
    return url.toString();
}

}  // namespace rovane
