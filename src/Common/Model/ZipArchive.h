#pragma once

#include <QString>

namespace rovane {

/// Whether a relative path names something inside the folder that it starts from.
bool staysInside(const QString& path);

/// Makes `folder` with the archive's files, or, if anything is wrong with the archive, makes nothing.
bool unpackZip(const QByteArray& archive, const QString& folder);

}  // namespace rovane
