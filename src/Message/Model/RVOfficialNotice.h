#pragma once

#include "Records/Json.h"

#include <array>
#include <vector>

namespace rovane {

/// One row of the announcement lists.
struct RVOfficialNotice {
    qint64 id = 0;
    QString title;
    /// Tagged "hot": the row wears the hot badge.
    bool isHot = false;

    bool operator==(const RVOfficialNotice&) const = default;

    /// The rows of a list reply's `data`, in its order. Items that lead to the site's own pages are left
    /// out, since those are not announcements of the app.
    static std::vector<RVOfficialNotice> listOf(const Json& data, const QString& siteAddress);
};

/// A tab of the announcement lists: its title, and the kind that the list files are asked for by.
struct OfficialListKind {
    const char* title;
    const char* kind;
};

inline constexpr std::array<OfficialListKind, 5> kOfficialListKinds{{
    {"全部", "all"},
    {"公告", "notice"},
    {"活动", "active"},
    {"新闻", "news"},
    {"访谈", "interview"},
}};

/// The site's own address, against which list items' addresses are compared: the "officialSiteUrl"
/// setting, or the site's address.
QString officialSiteAddress();

}  // namespace rovane
