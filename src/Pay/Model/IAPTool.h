#pragma once

#include "App/State/RVSettings.h"
#include "Network/Callbacks.h"
#include "Pay/Model/RVRechargeItem.h"
#include "Platform/StoreKit.h"

#include <QObject>

namespace rovane {

/// The purchase of gold: the packs, the platform's order before a payment, the receipts kept until the
/// platform has accepted them, and their checks.
///
/// Nothing paid may be lost, whenever the application stops. So the order is written down before the
/// store is asked to pay, a purchased transaction is finished with the store only once its receipt is
/// stored under that order, and a stored receipt is sent again until the platform has taken it.
class IAPTool : public QObject, public Service<IAPTool> {
public:
    /// The order that a payment under way belongs to: its "orderId", the buyer's "uid" and the "productId".
    inline static const DeviceSetting<QJsonObject> kPendingOrder{"recharge_pending_order"};

    /// The six packs in the order of the page, the first chosen; new rows at each call.
    static std::vector<RVRechargeItem> getProducts();
    static QSet<QString> getProductesIDs();
    static bool productesIDContainsID(const QString& identifier);

    /// Once per run, at start-up: observes the store's queue and asks for the products.
    void initProducts();
    /// None until the store has answered.
    std::optional<StoreProduct> getSKProductByProductId(const QString& identifier) const;

    /// Asks the platform for an order. A reply without an order id goes to `error`; before any other
    /// success the order is kept as the one that a payment will belong to.
    void getOrderId(const StoreProduct& product, const Callbacks& callbacks);
    /// The order of the purchase under way.
    QString orderId() const { return orderId_; }
    /// Pays for the product. The updates of its transaction go to `stateChanged` while `owner` lives; a
    /// purchased one reaches it only after its receipt has been stored.
    void buy(const StoreProduct& product, Owner owner,
             std::function<void(const StoreTransaction&)> stateChanged);

    /// Sends the order's stored receipt to the platform, and keeps the answer in its row.
    void verify(const QString& orderId, const Callbacks& callbacks = {});
    /// The bare check, with the receipt as the store gave it.
    static void checkReceipt(const QString& orderId, const QByteArray& receipt, const Callbacks& callbacks);
    /// Sends again the stored receipts of the signed-in user that the platform has not accepted, and the
    /// receipts of no user. One whose check is under way is not sent twice.
    void subimtFailedReceipt();

private:
    struct PendingOrder {
        QString orderId;
        QString uid;
        QString productId;
    };

    void transactionUpdated(const StoreTransaction& transaction);
    /// Stores the receipt under the pending order; false when no order of that product is pending.
    bool keepReceipt(const StoreTransaction& transaction);
    static std::optional<PendingOrder> pendingOrder();
    static void setPendingOrder(const std::optional<PendingOrder>& order);

    bool observing_ = false;
    std::vector<StoreProduct> products_;
    QString orderId_;
    QSet<QString> checking_;
    std::optional<QString> buyingProduct_;
    QString buyingTransaction_;
    Owner buyer_;
    std::function<void(const StoreTransaction&)> stateChanged_;
};

}  // namespace rovane
