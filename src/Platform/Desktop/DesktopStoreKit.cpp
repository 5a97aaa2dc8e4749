#include "Platform/Desktop/DesktopStoreKit.h"

#include "Platform/Clock.h"
#include "Platform/DataFolder.h"
#include "Platform/Desktop/StandInSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUuid>

namespace rovane {
namespace {

/// What begins every receipt: not valid UTF-8 on purpose.
constexpr char kReceiptMark[] = "\xA5\x5A";

QString stateName(StoreTransaction::State state) {
    switch (state) {
    case StoreTransaction::State::Purchasing:
        return "purchasing";
    case StoreTransaction::State::Purchased:
        return "purchased";
    case StoreTransaction::State::Failed:
        return "failed";
    case StoreTransaction::State::Restored:
        return "restored";
    }
    return {};
}

std::optional<StoreTransaction::State> stateNamed(const QString& name) {
    using State = StoreTransaction::State;
    for (const State state : {State::Purchasing, State::Purchased, State::Failed, State::Restored}) {
        if (stateName(state) == name)
            return state;
    }
    return std::nullopt;
}

}  // namespace

DesktopStoreKit::DesktopStoreKit(bool answersProducts) : answersProducts_(answersProducts) {}

void DesktopStoreKit::openQueue() {
    if (!queueFile_.isEmpty())
        return;
    queueFile_ = DataFolder::shared().file("DesktopStore.json");
    // A payment that nobody had decided when the application stopped was never paid.
    queue_ = load();
    // Written back only when that took something away: a write waits for the disk, and this comes with
    // every start.
    if (std::erase_if(queue_, [](const StoreTransaction& transaction) {
            return transaction.state == StoreTransaction::State::Purchasing;
        }) > 0)
        save();
}

void DesktopStoreKit::observe(std::function<void(const StoreTransaction&)> updated) {
    openQueue();
    updated_ = std::move(updated);
    // Later, as a store's queue tells its observer what is left over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const StoreTransaction& transaction : std::vector(queue_))
                report(transaction);
        },
        Qt::QueuedConnection);
}

void DesktopStoreKit::requestProducts(const QSet<QString>& identifiers,
                                      std::function<void(const std::vector<StoreProduct>&)> answered) {
    if (!answersProducts_)
        return;
    std::vector<StoreProduct> products;
    for (const QString& identifier : identifiers)
        products.push_back({.productIdentifier = identifier, .localizedTitle = identifier.section('.', -1)});
    std::ranges::sort(products, {}, &StoreProduct::productIdentifier);
    QMetaObject::invokeMethod(
        this, [answered, products] { answered(products); }, Qt::QueuedConnection);
}

void DesktopStoreKit::buy(const StoreProduct& product) {
    openQueue();
    StoreTransaction transaction{.identifier = QUuid::createUuid().toString(QUuid::Id128),
                                 .productIdentifier = product.productIdentifier};
    queue_.push_back(transaction);
    save();
    report(transaction);
    const QString id = transaction.identifier;
    using State = StoreTransaction::State;
    showStandInSheet("商店支付 · " + product.localizedTitle,
                     {{"支付成功", [this, id] { decide(id, State::Purchased, std::nullopt); }},
                      {"支付失败", [this, id] { decide(id, State::Failed, "无法连接到商店"); }},
                      {"恢复购买", [this, id] { decide(id, State::Restored, std::nullopt); }}},
                     [this, id] { decide(id, State::Failed, std::nullopt); });
}

void DesktopStoreKit::finishTransaction(const QString& identifier) {
    openQueue();
    std::erase_if(queue_, [&](const StoreTransaction& transaction) {
        return transaction.identifier == identifier &&
               transaction.state != StoreTransaction::State::Purchasing;
    });
    save();
}

QByteArray DesktopStoreKit::receiptOf(const StoreTransaction& transaction) {
    const QJsonObject content{{"transaction", transaction.identifier},
                              {"product", transaction.productIdentifier},
                              {"purchased", Clock::now().toString(Qt::ISODate)}};
    return kReceiptMark + QJsonDocument(content).toJson(QJsonDocument::Compact);
}

void DesktopStoreKit::decide(const QString& identifier, StoreTransaction::State state,
                             std::optional<QString> error) {
    StoreTransaction* transaction = find(identifier);
    if (!transaction || transaction->state != StoreTransaction::State::Purchasing)
        return;
    transaction->state = state;
    transaction->error = std::move(error);
    if (state == StoreTransaction::State::Purchased)
        transaction->receipt = receiptOf(*transaction);
    // Written down before anyone hears of it: the money has gone. The observer gets a copy, since finishing
    // the transaction takes it out of the queue.
    save();
    report(StoreTransaction(*transaction));
}

void DesktopStoreKit::report(StoreTransaction transaction) {
    callIfSet(updated_, transaction);
}

std::vector<StoreTransaction> DesktopStoreKit::load() const {
    QFile file(queueFile_);
    std::vector<StoreTransaction> queue;
    if (!file.open(QIODevice::ReadOnly))
        return queue;
    for (const QJsonValue entry : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject object = entry.toObject();
        const std::optional state = stateNamed(object["state"].toString());
        if (!state)
            continue;
        StoreTransaction transaction{
            .identifier = object["identifier"].toString(),
            .productIdentifier = object["product"].toString(),
            .state = *state,
            .receipt = QByteArray::fromBase64(object["receipt"].toString().toLatin1()),
        };
        if (object.contains("error"))
            transaction.error = object["error"].toString();
        queue.push_back(std::move(transaction));
    }
    return queue;
}

void DesktopStoreKit::save() const {
    QJsonArray entries;
    for (const StoreTransaction& transaction : queue_) {
        QJsonObject entry{{"identifier", transaction.identifier},
                          {"product", transaction.productIdentifier},
                          {"state", stateName(transaction.state)},
                          {"receipt", QString::fromLatin1(transaction.receipt.toBase64())}};
        if (transaction.error)
            entry["error"] = *transaction.error;
        entries.append(entry);
    }
    QSaveFile file(queueFile_);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

StoreTransaction* DesktopStoreKit::find(const QString& identifier) {
    const auto found = std::ranges::find(queue_, identifier, &StoreTransaction::identifier);
    return found == queue_.end() ? nullptr : &*found;
}

}  // namespace rovane
