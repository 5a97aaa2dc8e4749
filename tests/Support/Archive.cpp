#include "Support/Archive.h"

#include <QFile>
#include <QTemporaryDir>

#include <minizip/zip.h>

namespace rovane {

QByteArray zipOf(const ArchiveEntries& entries) {
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.filePath("made.zip"));
    zipFile zip = zipOpen(path.constData(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.toUtf8().constData(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                            Z_DEFLATED, Z_BEST_COMPRESSION);
        zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace rovane
