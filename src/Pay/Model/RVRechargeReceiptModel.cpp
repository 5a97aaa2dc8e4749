#include "Pay/Model/RVRechargeReceiptModel.h"

#include "App/State/StoredRecords.h"

namespace rovane {
namespace {

constexpr FeatureTable kReceipts{"rv_recharge_receipt",
                                 "orderId TEXT PRIMARY KEY, uid TEXT NOT NULL DEFAULT '', "
                                 "receipt BLOB NOT NULL, status INTEGER NOT NULL"};

/// A receipt is all that proves a payment once the store has finished it, so it reaches the disk first.
void store(const QString& statement, const QVariantList& values) {
    kReceipts.runDurably(statement, values);
}

RVRechargeReceiptModel fromRow(const QVariantList& row) {
    return {.uid = row.value(0).toString(),
            .orderId = row.value(1).toString(),
            .receipt = row.value(2).toByteArray(),
            .status = row.value(3).toInt()};
}

std::vector<RVRechargeReceiptModel> select(const QString& condition, const QVariantList& values = {}) {
    std::vector<RVRechargeReceiptModel> receipts;
    const auto rows =
        kReceipts.run("SELECT uid, orderId, receipt, status FROM rv_recharge_receipt " + condition, values);
    for (const QVariantList& row : rows.value_or(std::vector<QVariantList>()))
        receipts.push_back(fromRow(row));
    return receipts;
}

}  // namespace

void RVRechargeReceiptModel::save() const {
    store("REPLACE INTO rv_recharge_receipt (orderId, uid, receipt, status) VALUES (?, ?, ?, ?)",
          {orderId, uid, receipt, status});
}

void RVRechargeReceiptModel::saveIfMissing() const {
    store("INSERT OR IGNORE INTO rv_recharge_receipt (orderId, uid, receipt, status) VALUES (?, ?, ?, ?)",
          {orderId, uid, receipt, status});
}

std::optional<RVRechargeReceiptModel> RVRechargeReceiptModel::find(const QString& orderId) {
    std::vector<RVRechargeReceiptModel> found = select("WHERE orderId = ?", {orderId});
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

std::vector<RVRechargeReceiptModel> RVRechargeReceiptModel::all() {
    return select("ORDER BY rowid");
}

void RVRechargeReceiptModel::setStatus(const QString& orderId, Status status) {
    kReceipts.run("UPDATE rv_recharge_receipt SET status = ? WHERE orderId = ?", {int(status), orderId});
}

}  // namespace rovane
