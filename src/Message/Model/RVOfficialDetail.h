#pragma once

#include "Records/Json.h"

#include <optional>

namespace rovane {

/// One announcement of the platform, as its detail file gives it.
struct RVOfficialDetail {
    QString title;
    QString dateline;
    QString brief;
    /// The announcement's own markup, shown as it is.
    QString content;

    /// None when the reply has no announcement: it has been deleted.
    static std::optional<RVOfficialDetail> fromReply(const Json& reply);

    /// The page: the template with its three "%@" filled by the title, the date line and the brief, as
    /// text, and the content after it. "%%" in the template is a percent sign. The template is read once,
    /// so what the texts hold is never taken for a placeholder.
    QString pageHtml(const QString& pageTemplate) const;
};

/// The page template that the app carries.
QString officialDetailTemplate();

}  // namespace rovane
