#pragma once

#include "Platform/StoreKit.h"

#include <QObject>

namespace rovane {

/// The desktop has no store: a sheet says so, and the person, or a test, decides each payment. The queue
/// lives in a file of the data folder, as the store keeps its own, so that what the application did not
/// finish comes back at its next start. A receipt is two bytes that are not text, then the JSON of the
/// transaction (see docs/protocol.md), so that a client must keep it as bytes.
class DesktopStoreKit : public QObject, public StoreKit {
public:
    /// Without `answersProducts` a product request never answers, as when the store cannot be reached.
    explicit DesktopStoreKit(bool answersProducts = true);

    void observe(std::function<void(const StoreTransaction&)> updated) override;
    void requestProducts(const QSet<QString>& identifiers,
                         std::function<void(const std::vector<StoreProduct>&)> answered) override;
    void buy(const StoreProduct& product) override;
    void finishTransaction(const QString& identifier) override;

    static QByteArray receiptOf(const StoreTransaction& transaction);

private:
    /// On first use, when the data folder is known.
    void openQueue();
    void decide(const QString& identifier, StoreTransaction::State state, std::optional<QString> error);
    void report(StoreTransaction transaction);
    std::vector<StoreTransaction> load() const;
    void save() const;
    StoreTransaction* find(const QString& identifier);

    bool answersProducts_;
    QString queueFile_;
    std::vector<StoreTransaction> queue_;
    std::function<void(const StoreTransaction&)> updated_;
};

}  // namespace rovane
