#include "Pay/Model/IAPTool.h"

#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Network/ApiRequest.h"
#include "Pay/Model/RVRechargeReceiptModel.h"

#include <QJsonDocument>

namespace rovane {
namespace {

constexpr qint64 kGoldPerYuan = 70;
constexpr std::array<qint64, 6> kPrices{6, 12, 30, 50, 98, 518};

/// The scrambled JSON of a purchase request, in its one form field.
QString paramOf(const QJsonObject& content) {
    const QString text = QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Indented));
    const QString key = QUrl(RVAPIConfig::shared().baseUrl()).host();
    return CommonFunc::dateEncode(text, key);
}

void sendPurchaseRequest(const QString& path, QJsonObject content, const Callbacks& callbacks) {
    content["askid"] = CommonFunc::getAskID();
    ApiRequest::post(path).withSidInPath().with("param", paramOf(content)).send(callbacks);
}

}  // namespace

std::vector<RVRechargeItem> IAPTool::getProducts() {
    std::vector<RVRechargeItem> items;
    for (const qint64 price : kPrices) {
        const qint64 gold = price * kGoldPerYuan;
        items.push_back({.price = price,
                         .gold = gold,
                         .productId = QString("com.quendix.rovaneIPhone.%1gold").arg(gold),
                         .isSelect = items.empty()});
    }
    return items;
}

QSet<QString> IAPTool::getProductesIDs() {
    QSet<QString> identifiers;
    for (const RVRechargeItem& item : getProducts())
        identifiers.insert(item.productId);
    return identifiers;
}

bool IAPTool::productesIDContainsID(const QString& identifier) {
    return !identifier.isEmpty() && getProductesIDs().contains(identifier);
}

void IAPTool::initProducts() {
    StoreKit& store = StoreKit::shared();
    if (!observing_) {
        observing_ = true;
        store.observe([this](const StoreTransaction& transaction) { transactionUpdated(transaction); });
    }
    store.requestProducts(getProductesIDs(),
                          [this](const std::vector<StoreProduct>& products) { products_ = products; });
}

std::optional<StoreProduct> IAPTool::getSKProductByProductId(const QString& identifier) const {
    const auto found = std::ranges::find(products_, identifier, &StoreProduct::productIdentifier);
    return found == products_.end() ? std::nullopt : std::optional(*found);
}

void IAPTool::getOrderId(const StoreProduct& product, const Callbacks& callbacks) {
    const QString uid = RVSession::shared().user().uid;
    sendPurchaseRequest("user/charge.itunes.order",
                        {{"product", product.productIdentifier}, {"payFrom", "iphone"}},
                        {
                            .owner = this,
                            .success =
                                [this, callbacks, uid, product](const Json& reply) {
                                    const QString orderId = reply["data"]["orderId"].safeString();
                                    // Without an order the receipt would have no key: no payment may start.
                                    if (CommonFunc::isEmptyString(orderId))
                                        return callbacks.refuse(reply);
                                    orderId_ = orderId;
                                    setPendingOrder(PendingOrder{orderId, uid, product.productIdentifier});
                                    callbacks.succeed(reply);
                                },
                            .error = [callbacks](const Json& reply) { callbacks.refuse(reply); },
                            .failure = [callbacks] { callbacks.fail(); },
                        });
}

void IAPTool::buy(const StoreProduct& product, Owner owner,
                  std::function<void(const StoreTransaction&)> stateChanged) {
    buyer_ = owner;
    stateChanged_ = std::move(stateChanged);
    buyingProduct_ = product.productIdentifier;
    buyingTransaction_.clear();
    StoreKit::shared().buy(product);
}

void IAPTool::verify(const QString& orderId, const Callbacks& callbacks) {
    const std::optional receipt = RVRechargeReceiptModel::find(orderId);
    if (!receipt || checking_.contains(orderId))
        return;
    checking_.insert(orderId);
    const auto answered = [this, orderId](RVRechargeReceiptModel::Status status) {
        checking_.remove(orderId);
        RVRechargeReceiptModel::setStatus(orderId, status);
    };
    checkReceipt(orderId, receipt->receipt,
                 {
                     .owner = this,
                     .success =
                         [answered, callbacks](const Json& reply) {
                             answered(RVRechargeReceiptModel::Accepted);
                             callbacks.succeed(reply);
                         },
                     .error =
                         [answered, callbacks](const Json& reply) {
                             answered(RVRechargeReceiptModel::CheckFailed);
                             callbacks.refuse(reply);
                         },
                     .failure =
                         [answered, callbacks] {
                             answered(RVRechargeReceiptModel::CheckFailed);
                             callbacks.fail();
                         },
                 });
}

void IAPTool::checkReceipt(const QString& orderId, const QByteArray& receipt, const Callbacks& callbacks) {
    // The bytes themselves: a receipt need not be text.
    sendPurchaseRequest("user/charge.itunes.notify",
                        {{"orderId", orderId}, {"receipt", QString::fromLatin1(receipt.toBase64())}},
                        callbacks);
}

void IAPTool::subimtFailedReceipt() {
    const QString uid = RVSession::shared().user().uid;
    for (const RVRechargeReceiptModel& receipt : RVRechargeReceiptModel::all()) {
        const bool owned = receipt.uid.isEmpty() || receipt.uid == uid;
        if (owned && receipt.status != RVRechargeReceiptModel::Accepted && !receipt.receipt.isEmpty())
            verify(receipt.orderId);
    }
}

void IAPTool::transactionUpdated(const StoreTransaction& transaction) {
    using State = StoreTransaction::State;
    const bool ours = !buyingTransaction_.isEmpty() ? transaction.identifier == buyingTransaction_
                                                    : buyingProduct_ == transaction.productIdentifier &&
                                                          transaction.state == State::Purchasing;
    if (ours)
        buyingTransaction_ = transaction.identifier;
    switch (transaction.state) {
    case State::Purchasing:
        break;
    case State::Purchased:
        // One that no pending order explains stays in the store's queue rather than be lost.
        if (!keepReceipt(transaction))
            return;
        StoreKit::shared().finishTransaction(transaction.identifier);
        setPendingOrder(std::nullopt);
        break;
    case State::Failed:
    case State::Restored:
        StoreKit::shared().finishTransaction(transaction.identifier);
        break;
    }
    if (!ours)
        return;
    if (transaction.state != State::Purchasing)
        buyingProduct_.reset();
    if (stateChanged_ && buyer_.isAlive())
        stateChanged_(transaction);
}

bool IAPTool::keepReceipt(const StoreTransaction& transaction) {
    const std::optional order = pendingOrder();
    if (!order || order->productId != transaction.productIdentifier)
        return false;
    RVRechargeReceiptModel{.uid = order->uid,
                           .orderId = order->orderId,
                           .receipt = transaction.receipt,
                           .status = RVRechargeReceiptModel::Unchecked}
        .saveIfMissing();
    orderId_ = order->orderId;
    return true;
}

std::optional<IAPTool::PendingOrder> IAPTool::pendingOrder() {
    const Json stored = RVSettings::shared().value(kPendingOrder);
    if (stored["orderId"].safeString().isEmpty())
        return std::nullopt;
    return PendingOrder{stored["orderId"].safeString(), stored["uid"].safeString(),
                        stored["productId"].safeString()};
}

void IAPTool::setPendingOrder(const std::optional<PendingOrder>& order) {
    RVSettings& settings = RVSettings::shared();
    if (!order)
        return settings.forget(kPendingOrder);
    settings.setValue(
        kPendingOrder,
        QJsonObject{{"orderId", order->orderId}, {"uid", order->uid}, {"productId", order->productId}});
}

}  // namespace rovane
