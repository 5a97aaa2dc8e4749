#pragma once

#include "Records/Json.h"

namespace rovane {

/// One promotional activity of the activity centre.
struct RVMoreActivityModel {
    QString ID;
    QString title;
    QString url;
    QString icon;
    /// The clients that the activity is meant for; this one is "1".
    QString client;
    bool hot = false;
    qint64 status = 0;
    QString addTime;
    /// "yyyy-MM-dd HH:mm:ss".
    QString endTime;

    static RVMoreActivityModel fromJson(const Json& json);
    bool canShow() const { return client.contains('1'); }
};

}  // namespace rovane
