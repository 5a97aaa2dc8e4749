#pragma once

#include "Platform/Scope.h"

#include <QJsonObject>

namespace rovane {

/// Keeps tokens, passwords and cookies out of the database. All of them are stored as one sealed record.
class SecretStore : public Service<SecretStore> {
public:
    virtual ~SecretStore() = default;

    QString read(const QString& key) const { return secrets_[key].toString(); }
    /// An empty secret removes the entry.
    void write(const QString& key, const QString& secret);

protected:
    void restore(const QByteArray& record);
    virtual void persist(const QByteArray& record) = 0;

private:
    QJsonObject secrets_;
};

}  // namespace rovane
