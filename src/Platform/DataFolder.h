#pragma once

#include "Platform/Scope.h"

#include <QDir>

namespace rovane {

/// The one folder in which the application keeps everything.
class DataFolder : public Service<DataFolder> {
public:
    explicit DataFolder(const QString& path) : root_(QDir(path).absolutePath()) { root_.mkpath("."); }

    QString path() const { return root_.path(); }
    QString file(const QString& name) const { return root_.filePath(name); }

    /// The path of a subfolder, which is made if it is missing.
    QString folder(const QString& name) const {
        root_.mkpath(name);
        return root_.filePath(name);
    }

private:
    QDir root_;
};

}  // namespace rovane
