#pragma once

#include "Common/Model/Router.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace rovane {

/// What the text behind a banner or a notice asks for.
struct JumpCode {
    enum class Kind { NoAction, Announcement, MeTab, WebPage, Room, OtherApp };

    Kind kind;
    QString argument;

    static std::optional<JumpCode> parse(const QString& text);
};

/// A web page and the title of its navigation bar.
struct WebAddress {
    QString address;
    QString title;
};

/// A room that a link, a push or a jump code names by its id alone.
struct LinkedRoom {
    QString roomId;
    QString title;
    bool portrait = false;
};

/// The pages that links, pushes and jump codes name. The tabs are the shell's.
namespace pages {
inline constexpr Route<> homeTab{"homeTab"};
inline constexpr Route<> meTab{"meTab"};
/// Takes the announcement's id.
inline constexpr Route<QString> announcement{"announcement"};
inline constexpr Route<WebAddress> webPage{"webPage"};
inline constexpr Route<LinkedRoom> linkedRoom{"linkedRoom"};
}  // namespace pages

/// The room that a "rovane:" link or a link to the site names; empty for any other link.
QString roomIdOfLink(const QUrl& link, const QUrl& site);

}  // namespace rovane
