#include "Common/Model/Links.h"

#include <QUrlQuery>

namespace rovane {

std::optional<JumpCode> JumpCode::parse(const QString& text) {
    const auto lineAfter = [&](const char* code) { return text.section(code, 1).section('\n', 0, 0); };
    // The order matters: a web address may carry a room code in its fragment and is still a web page.
    if (text.contains("#jifen#"))
        return JumpCode{Kind::NoAction};
    if (text.contains("#gonggao#"))
        return JumpCode{Kind::Announcement, lineAfter("#gonggao#")};
    if (text.contains("#yonghuzhongxin#"))
        return JumpCode{Kind::MeTab};
    if (text.contains("#renwu#"))
        return JumpCode{Kind::NoAction};
    if (text.startsWith("http"))
        return JumpCode{Kind::WebPage, text};
    if (text.contains("#roomid#"))
        return JumpCode{Kind::Room, lineAfter("#roomid#")};
    if (text.contains("#app#"))
        return JumpCode{Kind::OtherApp, lineAfter("#app#")};
    return std::nullopt;
}

QString roomIdOfLink(const QUrl& link, const QUrl& site) {
    const bool ofTheSite = link.scheme().startsWith("http") && link.host() == site.host();
    if (link.scheme() != "rovane" && !ofTheSite)
        return {};
    return QUrlQuery(link).queryItemValue("roomid", QUrl::FullyDecoded);
}

}  // namespace rovane
