#pragma once

#include "Platform/Scope.h"

#include <QMap>
#include <QString>

namespace rovane {

struct AnalyticsEvent {
    QString name;
    QString label;
    QMap<QString, QString> parameters;
};

class AnalyticsKit : public Service<AnalyticsKit> {
public:
    virtual ~AnalyticsKit() = default;

    virtual void report(const AnalyticsEvent& event) = 0;
    virtual void beginPage(const QString& name) = 0;
    virtual void endPage(const QString& name) = 0;
};

}  // namespace rovane
