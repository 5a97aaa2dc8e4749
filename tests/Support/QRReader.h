#pragma once

#include <QImage>
#include <QStringList>

namespace rovane {

/// The texts of the QR codes that a picture shows, as a phone's camera would read them.
QStringList readQRCodes(const QImage& picture);

}  // namespace rovane
