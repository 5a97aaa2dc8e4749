#pragma once

#include <QImage>

namespace rovane::RVQRImageMaker {

/// The text's QR code, black on white with the highest error correction and the app's logo in the
/// middle, `pixels` wide. Every module is the same whole number of pixels, so that the code is drawn
/// pixel for pixel and reads well even small; the white margin takes what is left. Null for a text
/// longer than a code can hold.
QImage encodeQRImageWithContent(const QString& text, int pixels, const QImage& logo);

}  // namespace rovane::RVQRImageMaker
