#include "Platform/Desktop/KeyringSecretStore.h"

#include "Platform/DataFolder.h"
#include "Platform/Desktop/FileSecretStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace rovane {
namespace {

constexpr std::chrono::seconds kLastWritePatience{3};

}  // namespace

std::optional<QByteArray> KeyringSecretStore::fetch(const QString& entry) {
    QKeychain::ReadPasswordJob job(QCoreApplication::applicationName());
    job.setAutoDelete(false);
    job.setKey(entry);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        return std::nullopt;
    return job.textData().toUtf8();
}

KeyringSecretStore::KeyringSecretStore(QString entry, const QByteArray& record) : entry_(std::move(entry)) {
    restore(record);
}

KeyringSecretStore::~KeyringSecretStore() {
    if (!lastWrite_)
        return;
    // Jobs run in order, so everything is stored once the last one has ended.
    QEventLoop loop;
    QObject::connect(lastWrite_, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(kLastWritePatience, &loop, &QEventLoop::quit);
    loop.exec();
}

void KeyringSecretStore::persist(const QByteArray& record) {
    auto* job = new QKeychain::WritePasswordJob(QCoreApplication::applicationName());
    job->setKey(entry_);
    job->setTextData(QString::fromUtf8(record));
    QObject::connect(job, &QKeychain::Job::finished, job, [job] {
        if (job->error() != QKeychain::NoError)
            qWarning("The sign-in could not be saved: %s", qPrintable(job->errorString()));
    });
    job->start();
    lastWrite_ = job;
}

void provideSecretStore(Scope& scope) {
    const DataFolder& data = DataFolder::shared();
    const QString file = data.file("secrets");
    const QString bus = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    const bool mayHaveKeyring = !bus.isEmpty() && !bus.startsWith("disabled:");

    // A folder that began with the file stays with it, or its sign-in would be lost.
    if (mayHaveKeyring && !QFile::exists(file)) {
        if (const auto record = KeyringSecretStore::fetch(data.path())) {
            scope.provide<SecretStore, KeyringSecretStore>(data.path(), *record);
            return;
        }
    }
    scope.provide<SecretStore, FileSecretStore>(file);
}

}  // namespace rovane
