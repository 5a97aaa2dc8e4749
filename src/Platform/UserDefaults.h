#pragma once

#include "Platform/DataFolder.h"

#include <QSettings>

namespace rovane {

/// Small preferences, written through at once.
class UserDefaults : public Service<UserDefaults> {
public:
    QVariant value(const QString& key) const { return settings_.value(key); }

    void setValue(const QString& key, const QVariant& value) {
        settings_.setValue(key, value);
        settings_.sync();
    }

private:
    QSettings settings_{DataFolder::shared().file("defaults.ini"), QSettings::IniFormat};
};

}  // namespace rovane
