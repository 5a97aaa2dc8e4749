#include "App/State/RVDBManager.h"

#include "Common/Model/CommonFunc.h"
#include "Platform/Clock.h"
#include "Platform/DataFolder.h"

#include <QFile>

#include <sqlite3.h>

#include <filesystem>

namespace rovane {
namespace {

constexpr std::array kTableNames{"user_table", "device_table", "play_video_history", "blacklist_room_table"};
constexpr int kBusyMilliseconds = 1000;
// In write-ahead mode the normal sync writes the log through to the disk at its checkpoints, and the full
// one at each commit as well.
constexpr auto kSyncAtCheckpoints = "PRAGMA synchronous = NORMAL";
constexpr auto kSyncAtCommits = "PRAGMA synchronous = FULL";
/// A reply's copy is written beside its place and then put there, so that a reader finds the old copy or the
/// new one whole. It is not synced to the disk: the sync held the main thread for a millisecond or more a
/// reply, and a copy that a power cut takes is asked for again.
constexpr auto kPartSuffix = ".part";

QString on(Table table, const char* statement) {
    return QString(statement).arg(kTableNames[static_cast<size_t>(table)]);
}

bool writeWhole(QFile& file, const QByteArray& bytes) {
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

/// What `to` held, if anything, is replaced at once.
bool replace(const QString& from, const QString& to) {
    std::error_code failed;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                            failed);
    return !failed;
}

/// Ends a run of a kept statement however its use ends, so that it holds neither a read of the file nor
/// the values bound to it.
class RunOf {
public:
    explicit RunOf(sqlite3_stmt* statement) : statement_(statement) {}
    RunOf(const RunOf&) = delete;
    RunOf& operator=(const RunOf&) = delete;
    ~RunOf() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    /// Whether every step went without an error.
    bool succeeded() const { return sqlite3_reset(statement_) == SQLITE_OK; }

private:
    sqlite3_stmt* statement_;
};

void setAside(const QString& path) {
    const QString aside = path + ".damaged-" + Clock::now().toString("yyyyMMdd-HHmmss");
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::rename(path + suffix, aside + suffix);
    qWarning("The database was damaged and has been moved to %s", qPrintable(aside));
}

}  // namespace

RVDBManager::RVDBManager() : cacheFolder_(DataFolder::shared().folder("RVIOSApp/CacheData")) {
    const QString path = DataFolder::shared().file("RVIOSApp/RVIOSApp.db");
    if (open(path))
        return;
    const int error = sqlite3_errcode(database_);
    close();
    // No error at all means that the check ran and found damage. A locked or unreadable file is left alone.
    if (error == SQLITE_OK || error == SQLITE_CORRUPT || error == SQLITE_NOTADB) {
        setAside(path);
        if (open(path))
            return;
        close();
    }
    qWarning("%s cannot be used; nothing will be kept from this run", qPrintable(path));
    open(":memory:");
}

RVDBManager::~RVDBManager() {
    close();
}

void RVDBManager::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void RVDBManager::close() {
    // A connection with statements left open is not closed.
    compiled_.clear();
    sqlite3_close(std::exchange(database_, nullptr));
}

sqlite3_stmt* RVDBManager::compiled(const QString& statement) const {
    if (const auto kept = compiled_.find(statement); kept != compiled_.end())
        return kept->second.get();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v3(database_, statement.toUtf8(), -1, SQLITE_PREPARE_PERSISTENT, &prepared,
                           nullptr) != SQLITE_OK)
        return nullptr;
    compiled_.emplace(statement, prepared);
    return prepared;
}

bool RVDBManager::open(const QString& path) {
    if (sqlite3_open(path.toUtf8(), &database_) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(database_, kBusyMilliseconds);
    if (run("PRAGMA quick_check") != QByteArrayList{"ok"} || !run("PRAGMA journal_mode = WAL") ||
        !run(kSyncAtCheckpoints))
        return false;
    return std::ranges::all_of(kTableNames, [this](const char* name) {
        return run(QString("CREATE TABLE IF NOT EXISTS %1 (id TEXT PRIMARY KEY, json TEXT NOT NULL, "
                           "createdTime TEXT NOT NULL)")
                       .arg(name))
            .has_value();
    });
}

std::optional<QByteArrayList> RVDBManager::run(const QString& statement,
                                               const QByteArrayList& parameters) const {
    sqlite3_stmt* prepared = compiled(statement);
    if (!prepared)
        return std::nullopt;
    const RunOf current(prepared);
    for (int index = 1; const QByteArray& parameter : parameters)
        sqlite3_bind_text(prepared, index++, parameter.constData(), static_cast<int>(parameter.size()),
                          SQLITE_STATIC);
    QByteArrayList rows;
    while (sqlite3_step(prepared) == SQLITE_ROW)
        rows.append(reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0)));
    return current.succeeded() ? std::optional(rows) : std::nullopt;
}

std::optional<std::vector<QVariantList>> RVDBManager::execute(const QString& statement,
                                                              const QVariantList& values) {
    sqlite3_stmt* prepared = compiled(statement);
    if (!prepared) {
        qWarning("A statement could not be prepared: %s", sqlite3_errmsg(database_));
        return std::nullopt;
    }
    const RunOf current(prepared);
    for (int index = 1; const QVariant& value : values) {
        if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            sqlite3_bind_blob(prepared, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        } else if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            sqlite3_bind_text(prepared, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else if (value.isNull()) {
            sqlite3_bind_null(prepared, index);
        } else {
            sqlite3_bind_int64(prepared, index, value.toLongLong());
        }
        ++index;
    }
    std::vector<QVariantList> rows;
    while (sqlite3_step(prepared) == SQLITE_ROW) {
        QVariantList row;
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            switch (sqlite3_column_type(prepared, column)) {
            case SQLITE_INTEGER:
                row.append(qint64{sqlite3_column_int64(prepared, column)});
                break;
            case SQLITE_BLOB:
                row.append(QByteArray(static_cast<const char*>(sqlite3_column_blob(prepared, column)),
                                      sqlite3_column_bytes(prepared, column)));
                break;
            case SQLITE_NULL:
                row.append(QVariant());
                break;
            default:
                row.append(
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(prepared, column))));
            }
        }
        rows.push_back(std::move(row));
    }
    if (!current.succeeded()) {
        qWarning("A statement failed: %s", sqlite3_errmsg(database_));
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<QVariantList>> RVDBManager::executeDurably(const QString& statement,
                                                                     const QVariantList& values) {
    run(kSyncAtCommits);
    auto rows = execute(statement, values);
    run(kSyncAtCheckpoints);
    return rows;
}

void RVDBManager::putDict(const Json& value, const QString& id, Table table) {
    if (!run(on(table, "REPLACE INTO %1 VALUES (?, ?, ?)"),
             {id.toUtf8(), value.toBytes(), Clock::now().toString(Qt::ISODate).toUtf8()}))
        qWarning("%s could not be saved: %s", qPrintable(id), sqlite3_errmsg(database_));
}

Json RVDBManager::getObjectById(const QString& id, Table table) const {
    return Json::parse(run(on(table, "SELECT json FROM %1 WHERE id = ?"), {id.toUtf8()})
                           .value_or(QByteArrayList())
                           .value(0));
}

void RVDBManager::putString(const QString& value, const QString& id, Table table) {
    putDict(QJsonArray{value}, id, table);
}

std::optional<QString> RVDBManager::getStringById(const QString& id, Table table) const {
    const Json value = getObjectById(id, table).at(0);
    return value.isNull() ? std::nullopt : std::optional(value.safeString());
}

void RVDBManager::putNumber(qint64 value, const QString& id, Table table) {
    putDict(QJsonArray{value}, id, table);
}

std::optional<qint64> RVDBManager::getNumberById(const QString& id, Table table) const {
    const Json value = getObjectById(id, table).at(0);
    return value.isNull() ? std::nullopt : std::optional(value.safeInteger());
}

void RVDBManager::deleteObjectById(const QString& id, Table table) {
    run(on(table, "DELETE FROM %1 WHERE id = ?"), {id.toUtf8()});
}

std::vector<Json> RVDBManager::getAllItemsFromTable(Table table) const {
    std::vector<Json> items;
    for (const QByteArray& row :
         run(on(table, "SELECT json FROM %1 ORDER BY rowid")).value_or(QByteArrayList())) {
        if (const Json item = Json::parse(row); !item.isNull())
            items.push_back(item);
    }
    return items;
}

void RVDBManager::cacheForKey(const QString& key, const Json& value) {
    const QString path = cacheFile(key);
    if (QFile part(path + kPartSuffix); !writeWhole(part, value.toBytes()) || !replace(part.fileName(), path))
        part.remove();
}

Json RVDBManager::valueForKey(const QString& key) const {
    QFile file(cacheFile(key));
    return file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : Json();
}

void RVDBManager::removeCacheForKey(const QString& key) {
    QFile::remove(cacheFile(key));
}

qint64 RVDBManager::cacheSize() const {
    qint64 size = 0;
    for (const QFileInfo& file : QDir(cacheFolder_).entryInfoList(QDir::Files))
        size += file.size();
    return size;
}

void RVDBManager::clearCache() {
    for (const QFileInfo& file : QDir(cacheFolder_).entryInfoList(QDir::Files))
        QFile::remove(file.filePath());
}

QString RVDBManager::cacheFile(const QString& key) const {
    return QDir(cacheFolder_).filePath(CommonFunc::MD5Hash(key));
}

}  // namespace rovane
