#pragma once

#include "Platform/SecretStore.h"

namespace rovane {

/// For desktops without a keyring: a file that only its owner can read, encrypted with a key derived
/// from this machine and account. A copy of the data folder gives nothing away elsewhere.
class FileSecretStore : public SecretStore {
public:
    explicit FileSecretStore(QString path);

private:
    void persist(const QByteArray& record) override;

    QString path_;
};

}  // namespace rovane
