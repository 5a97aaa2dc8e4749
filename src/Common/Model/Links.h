#pragma once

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

/// The room that a "rovane:" link or a link to the site names; empty for any other link.
QString roomIdOfLink(const QUrl& link, const QUrl& site);

}  // namespace rovane
