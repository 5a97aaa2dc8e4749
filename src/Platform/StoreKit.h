#pragma once

#include "Platform/Scope.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace rovane {

/// A product that the store sells to this application.
struct StoreProduct {
    QString productIdentifier;
    QString localizedTitle;
};

/// One payment in the store's queue, as it stands.
struct StoreTransaction {
    enum class State { Purchasing, Purchased, Failed, Restored };

    QString identifier;
    QString productIdentifier;
    State state = State::Purchasing;
    /// The store's proof of a purchase, as the store wrote it: bytes, not text.
    QByteArray receipt;
    /// Set when the store says why a payment went wrong.
    std::optional<QString> error;
};

/// The store's in-app purchase. Its queue outlives the application: a transaction stays in it until the
/// application finishes it, and one left unfinished comes back to the observer at the next start.
class StoreKit : public Service<StoreKit> {
public:
    virtual ~StoreKit() = default;

    /// From now on every update of a transaction goes to `updated`, those left from an earlier run first.
    virtual void observe(std::function<void(const StoreTransaction&)> updated) = 0;
    /// The store answers later, or never: a request that fails calls nothing.
    virtual void requestProducts(const QSet<QString>& identifiers,
                                 std::function<void(const std::vector<StoreProduct>&)> answered) = 0;
    /// Adds a payment for the product to the queue; its updates go to the observer.
    virtual void buy(const StoreProduct& product) = 0;
    /// Takes a purchased, failed or restored transaction out of the queue for good.
    virtual void finishTransaction(const QString& identifier) = 0;
};

}  // namespace rovane
