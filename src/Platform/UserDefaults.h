#pragma once

#include "Platform/DataFolder.h"

#include <QSettings>

namespace rovane {

/// Small preferences, written through at once.
class UserDefaults : public Service<UserDefaults> {
public:
    QVariant value(const QString& key) const { return settings_.value(key); }

    /// A value that the file holds already is not written again: each write replaces the file and waits
    /// for the disk, and the start writes the same version every time.
    void setValue(const QString& key, const QVariant& value) {
        if (settings_.contains(key) && settings_.value(key) == value)
            return;
        settings_.setValue(key, value);
        settings_.sync();
    }

private:
    QSettings settings_{DataFolder::shared().file("defaults.ini"), QSettings::IniFormat};
};

}  // namespace rovane
