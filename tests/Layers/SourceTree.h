#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rovane {

/// Writes a source file of a made-up tree, with the folders it lies in.
inline void writeSource(const QTemporaryDir& root, const QString& path, const QByteArray& text) {
    QDir(root.path()).mkpath(path.section('/', 0, -2));
    QFile file(root.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace rovane
