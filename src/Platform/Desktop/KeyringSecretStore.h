#pragma once

#include "Platform/SecretStore.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace rovane {

/// Keeps the secrets as one entry of the system keyring.
class KeyringSecretStore : public SecretStore {
public:
    /// The entry's contents, empty when there is none yet; nothing when no keyring answers.
    static std::optional<QByteArray> fetch(const QString& entry);

    KeyringSecretStore(QString entry, const QByteArray& record);
    ~KeyringSecretStore() override;

private:
    void persist(const QByteArray& record) override;

    QString entry_;
    QPointer<QObject> lastWrite_;
};

/// Provides the keyring where one runs, and the encrypted file elsewhere.
void provideSecretStore(Scope& scope);

}  // namespace rovane
