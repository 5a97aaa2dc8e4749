#include "App/State/StoredRecords.h"

namespace rovane {
namespace {

/// The store, with the feature's table made if it was not yet.
RVDBManager& storeWith(const FeatureTable& table) {
    RVDBManager& store = RVDBManager::shared();
    store.execute(QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table.name, table.columns));
    return store;
}

}  // namespace

Json RecordTable::find(const QString& id) const {
    return RVDBManager::shared().getObjectById(id, table);
}

void RecordTable::put(const QString& id, const QJsonObject& record) const {
    RVDBManager::shared().putDict(record, id, table);
}

void RecordTable::remove(const QString& id) const {
    RVDBManager::shared().deleteObjectById(id, table);
}

std::vector<Json> RecordTable::all() const {
    return RVDBManager::shared().getAllItemsFromTable(table);
}

FeatureTable::Rows FeatureTable::run(const QString& statement, const QVariantList& values) const {
    return storeWith(*this).execute(statement, values);
}

FeatureTable::Rows FeatureTable::runDurably(const QString& statement, const QVariantList& values) const {
    return storeWith(*this).executeDurably(statement, values);
}

Json CachedReply::value() const {
    return RVDBManager::shared().valueForKey(key);
}

void CachedReply::keep(const Json& reply) const {
    RVDBManager::shared().cacheForKey(key, reply);
}

void CachedReply::forget() const {
    RVDBManager::shared().removeCacheForKey(key);
}

void CachedReply::forgetAll() {
    RVDBManager::shared().clearCache();
}

}  // namespace rovane
