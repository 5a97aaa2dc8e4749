#pragma once

#include "Platform/Basics.h"
#include "Records/Json.h"

#include <QStringList>

namespace rovane {

/// The line that a list hands over, so that a room can play before its information has come.
struct RVPreloadCdn {
    QString cdns;
    QString rate;

    static RVPreloadCdn fromJson(const Json& json);
};

/// How the addresses of one CDN are signed.
struct RVCdnRule {
    QString cdn;
    QString key;
};

/// The lines and qualities of a room's stream.
struct RVCdnsConfig {
    QString vid;
    QString cdns;
    QString rate;
    /// For each line, the CDN of each quality; "0" where the line does not offer it.
    std::vector<QStringList> lines;
    QStringList lineNames;
    QStringList rateNames;
    std::vector<RVCdnRule> trules;

    /// The CDN of that line and quality; empty where there is none, or "0" where it is not offered.
    QString cdnAt(int route, int quality) const;
    bool offers(int route, int quality) const;
    /// The signing key of a CDN, when the server gave one.
    QString keyOf(const QString& cdn) const;

    static RVCdnsConfig fromJson(const Json& json);
};

}  // namespace rovane
