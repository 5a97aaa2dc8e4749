#pragma once

#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QVariant>

#include <map>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace rovane {

enum class Table { User, Device, PlayVideoHistory, BlacklistRoom };

/// The local store: JSON values by id in SQLite tables, and a cache of replies beside them.
/// Secrets do not belong here: see `SecretStore`.
class RVDBManager : public Service<RVDBManager> {
public:
    /// A damaged file is set aside and a new one begun.
    RVDBManager();
    ~RVDBManager();

    /// An object or an array.
    void putDict(const Json& value, const QString& id, Table table);
    /// Null when there is none.
    Json getObjectById(const QString& id, Table table) const;
    void putString(const QString& value, const QString& id, Table table);
    std::optional<QString> getStringById(const QString& id, Table table) const;
    void putNumber(qint64 value, const QString& id, Table table);
    std::optional<qint64> getNumberById(const QString& id, Table table) const;
    void deleteObjectById(const QString& id, Table table);
    /// In the order of adding.
    std::vector<Json> getAllItemsFromTable(Table table) const;

    /// For a table of a feature's own, which the feature creates: one statement with its values bound
    /// (texts, bytes or whole numbers). The rows, each with its columns; none when the statement failed. Its
    /// text is kept compiled for the next run, so it names no value of its own.
    std::optional<std::vector<QVariantList>> execute(const QString& statement,
                                                     const QVariantList& values = {});
    /// As `execute`, and on the disk when it returns, for what a power cut must not take. The other writes
    /// reach the disk a little later, and a power cut may lose their last moments.
    std::optional<std::vector<QVariantList>> executeDurably(const QString& statement,
                                                            const QVariantList& values = {});

    void cacheForKey(const QString& key, const Json& value);
    Json valueForKey(const QString& key) const;
    void removeCacheForKey(const QString& key);
    qint64 cacheSize() const;
    void clearCache();

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };

    bool open(const QString& path);
    void close();
    /// The first column of each row; nothing when the statement failed.
    std::optional<QByteArrayList> run(const QString& statement, const QByteArrayList& parameters = {}) const;
    /// Compiled at its first use and kept: the start alone runs some seventy statements, most of them the
    /// same few lookups. Null when it cannot be compiled.
    sqlite3_stmt* compiled(const QString& statement) const;
    QString cacheFile(const QString& key) const;

    sqlite3* database_ = nullptr;
    mutable std::map<QString, std::unique_ptr<sqlite3_stmt, Finalizer>> compiled_;
    QString cacheFolder_;
};

}  // namespace rovane
