#pragma once

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace rovane {

using ArchiveEntries = std::vector<std::pair<QString, QByteArray>>;

/// A zip archive holding the entries, under the names as given.
QByteArray zipOf(const ArchiveEntries& entries);

}  // namespace rovane
