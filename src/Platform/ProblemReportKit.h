#pragma once

#include "Platform/Scope.h"

#include <QJsonObject>

namespace rovane {

class ProblemReportKit : public Service<ProblemReportKit> {
public:
    virtual ~ProblemReportKit() = default;

    /// A diagnostic for developers. It is never shown, and must hold no secret.
    virtual void log(const QString& text) = 0;
    virtual QJsonObject remoteConfiguration() const = 0;
};

}  // namespace rovane
