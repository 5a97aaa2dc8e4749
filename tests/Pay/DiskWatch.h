#pragma once

#include <QStringList>
#include <QtGlobal>

namespace rovane {

/// What SQLite writes and syncs in the files that it opens while the watch lives, file by file: the watch
/// stands in front of the file system that SQLite opens files with by default. One watch at a time.
class DiskWatch {
public:
    DiskWatch();
    ~DiskWatch();
    Q_DISABLE_COPY_MOVE(DiskWatch)

    /// The files written since their last sync, by name: what a power cut now could take.
    QStringList unsynced() const;
    /// Each write and sync in turn, such as "write RVIOSApp.db-wal" and "sync RVIOSApp.db-wal".
    QStringList events() const;
};

}  // namespace rovane
