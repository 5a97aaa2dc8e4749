#include "Web/Model/VideoAd.h"

#include "App/State/RVAPIConfig.h"
#include "Records/Json.h"

#include <QUrl>

namespace rovane {

std::optional<VideoAd> VideoAd::fromReply(const QByteArray& reply) {
    const Json json = Json::parse(reply);
    const QUrl clip(json["clip"].safeString());
    const std::chrono::seconds length{json["seconds"].safeInt()};
    const bool webClip = clip.isValid() && (clip.scheme() == "http" || clip.scheme() == "https");
    if (!webClip || clip.host().isEmpty() || length <= std::chrono::seconds::zero() || length > kLongest)
        return std::nullopt;
    return VideoAd{.clip = clip.toString(), .length = length};
}

VideoAdOrder VideoAdOrder::fromCommand(const QJsonObject& command) {
    const Json json(command);
    return {.source = json["url"].safeString(),
            .kind = json["tid"].safeString(),
            .delay = json["delaytime"].safeInteger()};
}

QString videoAdTagAddress(const QString& source, const QString& roomId, const QString& kind,
                          const QString& referrer) {
    const QString siteHost = QUrl(RVAPIConfig::shared().baseUrl()).host();
    QString address = source;
    address.replace("[roomId]", roomId, Qt::CaseInsensitive);
    address.replace("[device]", "iphone", Qt::CaseInsensitive);
    address.replace("[tid]", kind, Qt::CaseInsensitive);
    address.replace("[referrer_url]", siteHost + referrer, Qt::CaseInsensitive);
    return address;
}

}  // namespace rovane
