#pragma once

#include "App/State/RVDBManager.h"

namespace rovane {

/// Records that a feature keeps by their ids, each a JSON object in a row of one of the store's tables.
/// The feature declares its table once, beside the code that keeps the records:
///
///     constexpr RecordTable kPlayPositions{Table::PlayVideoHistory};
struct RecordTable {
    Table table;

    /// Null when there is none.
    Json find(const QString& id) const;
    void put(const QString& id, const QJsonObject& record) const;
    void remove(const QString& id) const;
    /// In the order of adding.
    std::vector<Json> all() const;
};

/// A table of a feature's own columns, for rows that a JSON record cannot hold as they are, such as bytes
/// that must stay as they came. Made the first time it is used.
struct FeatureTable {
    using Rows = std::optional<std::vector<QVariantList>>;

    const char* name;
    /// As `CREATE TABLE` lists them.
    const char* columns;

    /// One statement with its values bound (texts, bytes or whole numbers). The rows, each with its columns;
    /// none when the statement failed.
    Rows run(const QString& statement, const QVariantList& values = {}) const;
    /// As `run`, and on the disk when it returns, for what a power cut must not take.
    Rows runDurably(const QString& statement, const QVariantList& values = {}) const;
};

/// A reply kept on the disk under the key that it was asked by, the request's path, to show at once the next
/// time it is wanted. The network keeps those of the requests that ask for it; a feature may keep a reply
/// of its own form under its request's key.
struct CachedReply {
    QString key;

    /// Null when none is kept.
    Json value() const;
    void keep(const Json& reply) const;
    void forget() const;
    /// Forgets every kept reply.
    static void forgetAll();
};

}  // namespace rovane
