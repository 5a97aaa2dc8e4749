#pragma once

#include "Common/Model/Json.h"

#include <QStringList>

namespace rovane {

/// The line that a list hands over, so that a room can play before its information has come.
struct RVPreloadCdn {
    QString cdns;
    QString rate;

    static RVPreloadCdn fromJson(const Json& json);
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

    static RVCdnsConfig fromJson(const Json& json);
};

}  // namespace rovane
