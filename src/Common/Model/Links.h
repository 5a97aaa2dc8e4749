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
    /// Pushed onto the stack that is showing, or presented over the screen: as the first page of a
    /// stack of its own, or alone, when the page is emptied each time it leaves the screen.
    enum class Opening { Pushed, Presented, PresentedAlone };

    QString address;
    QString title;
    Opening opening = Opening::Pushed;
    /// A page with nothing of its own to share has no more button.
    bool hideMore = false;
};

/// A room that a link, a push or a jump code names by its id alone.
struct LinkedRoom {
    QString roomId;
    QString title;
    bool portrait = false;
    /// Over the screen in a stack of its own, as a room from outside the client opens, rather than pushed.
    bool presented = false;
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
