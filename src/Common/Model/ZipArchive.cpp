#include "Common/Model/ZipArchive.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <minizip/unzip.h>

namespace rovane {
namespace {

constexpr qint64 kMostUnpackedBytes = 64 << 20;

bool extractCurrentFile(unzFile zip, const QDir& target, qint64& budget) {
    // This version of minizip needs the record even when only the name is wanted.
    unz_file_info info{};
    std::array<char, 512> rawName{};
    if (unzGetCurrentFileInfo(zip, &info, rawName.data(), rawName.size() - 1, nullptr, 0, nullptr, 0) !=
        UNZ_OK)
        return false;
    const QString name = QString::fromUtf8(rawName.data());
    if (!staysInside(name) || !target.mkpath(QFileInfo(name).path()))
        return false;
    if (name.endsWith('/'))
        return true;

    QFile file(target.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || unzOpenCurrentFile(zip) != UNZ_OK)
        return false;
    std::array<char, 16 << 10> buffer;
    int length = 0;
    while ((length = unzReadCurrentFile(zip, buffer.data(), buffer.size())) > 0) {
        budget -= length;
        if (budget < 0 || file.write(buffer.data(), length) != length)
            return false;
    }
    return unzCloseCurrentFile(zip) == UNZ_OK && length == 0;
}

}  // namespace

bool staysInside(const QString& path) {
    return !path.isEmpty() && QDir::isRelativePath(path) && !path.split('/').contains("..");
}

bool unpackZip(const QByteArray& archive, const QString& folder) {
    QDir().mkpath(QFileInfo(folder).path());
    QTemporaryFile file(folder + ".zip");
    QTemporaryDir staging(folder + ".partial");
    if (!staging.isValid() || !file.open() || file.write(archive) != archive.size() || !file.flush())
        return false;

    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen(QFile::encodeName(file.fileName())),
                                                         unzClose);
    if (!zip)
        return false;
    qint64 budget = kMostUnpackedBytes;
    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        if (!extractCurrentFile(zip.get(), staging.path(), budget))
            return false;
    }
    return status == UNZ_END_OF_LIST_OF_FILE && QDir().rename(staging.path(), folder);
}

}  // namespace rovane
