#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace rovane {

/// A store receipt kept until the platform has accepted it, in the table `rv_recharge_receipt` by order.
/// Rows are never deleted: they are what proves a purchase that the platform has not credited yet.
struct RVRechargeReceiptModel {
    enum Status { Unchecked = -1, CheckFailed = 0, Accepted = 1 };

    /// The buyer.
    QString uid;
    QString orderId;
    /// As the store gave it.
    QByteArray receipt;
    int status = Unchecked;

    static QString getTableName() { return "rv_recharge_receipt"; }
    static QString getPrimaryKey() { return "orderId"; }

    /// Inserts the row, or replaces the one of the same order.
    void save() const;
    /// Stores the row unless its order is stored already, so that a receipt delivered twice keeps its state.
    void saveIfMissing() const;
    static std::optional<RVRechargeReceiptModel> find(const QString& orderId);
    /// In the order of storing.
    static std::vector<RVRechargeReceiptModel> all();
    static void setStatus(const QString& orderId, Status status);
};

}  // namespace rovane
