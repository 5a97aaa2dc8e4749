#include "Platform/SecretStore.h"

#include <QJsonDocument>

namespace rovane {

void SecretStore::write(const QString& key, const QString& secret) {
    if (secret == read(key))
        return;
    if (secret.isEmpty())
        secrets_.remove(key);
    else
        secrets_[key] = secret;
    persist(QJsonDocument(secrets_).toJson(QJsonDocument::Compact));
}

void SecretStore::restore(const QByteArray& record) {
    secrets_ = QJsonDocument::fromJson(record).object();
}

}  // namespace rovane
