#include "Pay/DiskWatch.h"

#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <sqlite3.h>

namespace rovane {
namespace {

/// A file of the watch: the file of the file system behind it follows in the same block.
struct WatchedFile {
    sqlite3_file base;
    QString* name;
    sqlite3_file* inner;
};

struct Watch {
    sqlite3_vfs* inner = nullptr;
    sqlite3_vfs vfs{};
    QMutex mutex;
    QSet<QString> unsynced;
    QStringList events;

    void record(const QString& event, const QString& name) {
        const QMutexLocker locked(&mutex);
        // A run of writes to one file is one event.
        if (events.isEmpty() || events.last() != event + ' ' + name)
            events += event + ' ' + name;
        if (event == "sync")
            unsynced.remove(name);
        else
            unsynced.insert(name);
    }
};

/// Kept for the whole program, since a database may close after the watch that opened it.
Watch watch;

sqlite3_file* innerOf(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file)->inner;
}

const QString& nameOf(sqlite3_file* file) {
    return *reinterpret_cast<WatchedFile*>(file)->name;
}

const sqlite3_io_methods kMethods{
    .iVersion = 3,
    .xClose =
        [](sqlite3_file* file) {
            const int result = innerOf(file)->pMethods->xClose(innerOf(file));
            delete reinterpret_cast<WatchedFile*>(file)->name;
            return result;
        },
    .xRead =
        [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
            return innerOf(file)->pMethods->xRead(innerOf(file), buffer, amount, offset);
        },
    .xWrite =
        [](sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
            watch.record("write", nameOf(file));
            return innerOf(file)->pMethods->xWrite(innerOf(file), buffer, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
            watch.record("write", nameOf(file));
            return innerOf(file)->pMethods->xTruncate(innerOf(file), size);
        },
    .xSync =
        [](sqlite3_file* file, int flags) {
            const int result = innerOf(file)->pMethods->xSync(innerOf(file), flags);
            if (result == SQLITE_OK)
                watch.record("sync", nameOf(file));
            return result;
        },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return innerOf(file)->pMethods->xFileSize(innerOf(file), size); },
    .xLock = [](sqlite3_file* file, int lock) { return innerOf(file)->pMethods->xLock(innerOf(file), lock); },
    .xUnlock = [](sqlite3_file* file,
                  int lock) { return innerOf(file)->pMethods->xUnlock(innerOf(file), lock); },
    .xCheckReservedLock =
        [](sqlite3_file* file, int* held) {
            return innerOf(file)->pMethods->xCheckReservedLock(innerOf(file), held);
        },
    .xFileControl =
        [](sqlite3_file* file, int operation, void* argument) {
            return innerOf(file)->pMethods->xFileControl(innerOf(file), operation, argument);
        },
    .xSectorSize = [](sqlite3_file* file) { return innerOf(file)->pMethods->xSectorSize(innerOf(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return innerOf(file)->pMethods->xDeviceCharacteristics(innerOf(file)); },
    .xShmMap =
        [](sqlite3_file* file, int region, int size, int extend, void volatile** mapped) {
            return innerOf(file)->pMethods->xShmMap(innerOf(file), region, size, extend, mapped);
        },
    .xShmLock =
        [](sqlite3_file* file, int offset, int count, int flags) {
            return innerOf(file)->pMethods->xShmLock(innerOf(file), offset, count, flags);
        },
    .xShmBarrier = [](sqlite3_file* file) { innerOf(file)->pMethods->xShmBarrier(innerOf(file)); },
    .xShmUnmap = [](sqlite3_file* file,
                    int remove) { return innerOf(file)->pMethods->xShmUnmap(innerOf(file), remove); },
    .xFetch =
        [](sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
            return innerOf(file)->pMethods->xFetch(innerOf(file), offset, amount, pages);
        },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* pages) { return innerOf(file)->pMethods->xUnfetch(innerOf(file), offset, pages); },
};

int open(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* openedFlags) {
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    watched->inner = reinterpret_cast<sqlite3_file*>(watched + 1);
    const int result = watch.inner->xOpen(watch.inner, path, watched->inner, flags, openedFlags);
    // SQLite closes what has methods, even when it failed to open.
    if (!watched->inner->pMethods) {
        watched->base.pMethods = nullptr;
        return result;
    }
    Q_ASSERT(watched->inner->pMethods->iVersion >= kMethods.iVersion);
    watched->name = new QString(path ? QFileInfo(path).fileName() : "a temporary file");
    watched->base.pMethods = &kMethods;
    return result;
}

}  // namespace

DiskWatch::DiskWatch() {
    if (!watch.inner) {
        watch.inner = sqlite3_vfs_find(nullptr);
        // The rest of the file system's calls go to it as they are.
        watch.vfs = *watch.inner;
        watch.vfs.pNext = nullptr;
        watch.vfs.zName = "rovane-disk-watch";
        watch.vfs.szOsFile = int(sizeof(WatchedFile)) + watch.inner->szOsFile;
        watch.vfs.xOpen = open;
    }
    const QMutexLocker locked(&watch.mutex);
    watch.unsynced.clear();
    watch.events.clear();
    sqlite3_vfs_register(&watch.vfs, /*makeDflt=*/1);
}

DiskWatch::~DiskWatch() {
    sqlite3_vfs_register(watch.inner, /*makeDflt=*/1);
}

QStringList DiskWatch::unsynced() const {
    const QMutexLocker locked(&watch.mutex);
    QStringList names(watch.unsynced.begin(), watch.unsynced.end());
    names.sort();
    return names;
}

QStringList DiskWatch::events() const {
    const QMutexLocker locked(&watch.mutex);
    return watch.events;
}

}  // namespace rovane
