#include "Platform/Desktop/FileSecretStore.h"

#include <QFile>
#include <QSaveFile>
#include <QSysInfo>

#include <sodium.h>
#include <unistd.h>

namespace rovane {
namespace {

// The file is a nonce followed by the sealed record.
constexpr qsizetype kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype kSealSize = crypto_secretbox_MACBYTES;

const unsigned char* bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

unsigned char* writableBytes(QByteArray& array) {
    return reinterpret_cast<unsigned char*>(array.data());
}

QByteArray keyFor(const QByteArray& nonce) {
    const QByteArray identity = QSysInfo::machineUniqueId() + '/' + QByteArray::number(getuid());
    QByteArray key(crypto_secretbox_KEYBYTES, 0);
    crypto_generichash(writableBytes(key), key.size(), bytes(identity), identity.size(), bytes(nonce),
                       nonce.size());
    return key;
}

QByteArray seal(const QByteArray& record) {
    QByteArray nonce(kNonceSize, 0);
    randombytes_buf(nonce.data(), nonce.size());
    QByteArray sealed(record.size() + kSealSize, 0);
    crypto_secretbox_easy(writableBytes(sealed), bytes(record), record.size(), bytes(nonce),
                          bytes(keyFor(nonce)));
    return nonce + sealed;
}

QByteArray unseal(const QByteArray& contents) {
    if (contents.size() < kNonceSize + kSealSize)
        return {};
    const QByteArray nonce = contents.first(kNonceSize);
    const QByteArray sealed = contents.sliced(kNonceSize);
    QByteArray record(sealed.size() - kSealSize, 0);
    const bool genuine = crypto_secretbox_open_easy(writableBytes(record), bytes(sealed), sealed.size(),
                                                    bytes(nonce), bytes(keyFor(nonce))) == 0;
    return genuine ? record : QByteArray();
}

}  // namespace

FileSecretStore::FileSecretStore(QString path) : path_(std::move(path)) {
    if (sodium_init() < 0)
        qFatal("The encryption library could not start");
    if (QFile file(path_); file.open(QIODevice::ReadOnly))
        restore(unseal(file.readAll()));
}

void FileSecretStore::persist(const QByteArray& record) {
    QSaveFile file(path_);
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                       file.write(seal(record)) >= 0 && file.commit();
    if (!saved)
        qWarning("The sign-in could not be saved: %s", qPrintable(file.errorString()));
}

}  // namespace rovane
