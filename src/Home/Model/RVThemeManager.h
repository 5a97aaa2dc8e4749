#pragma once

#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QColor>
#include <QObject>

namespace rovane {

/// Seasonal skins: a tint and replacements for named pictures. See docs/protocol.md for their form.
class RVThemeManager : public QObject, public Service<RVThemeManager> {
public:
    /// Begins with the skin that was installed last, if it has not run out.
    RVThemeManager();

    /// Asks which skin is current, and installs or drops one. A change is announced by `changeTheme`.
    void checkTheme();

    QString themeCfgWithTag(const QString& key) const;
    QColor tintColor() const;
    /// The skin's file for a picture; empty when the built-in picture applies.
    QString pictureFile(const QString& tag) const;

private:
    void consider(const Json& offer);
    void install(const Json& offer, const QByteArray& archive);
    void activate(const Json& offer);
    void load(const Json& offer);

    QString folder_;
    Json configuration_;
};

}  // namespace rovane
