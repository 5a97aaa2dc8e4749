#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace rovane {

/// One screenshot of the feedback form.
struct ImgOpreation {
    /// The tile's picture.
    QImage thumbImg;
    /// Ties the upload's reply to the picture.
    int tag = 0;
    /// The stored picture's address, once its upload has succeeded.
    std::optional<QString> url;
};

/// The picture fitted into a canvas of `size`, centred, the rest transparent.
QImage thumbnailWithImageWithoutScale(const QImage& image, QSize size);
/// The picture stretched to `size`, whatever its shape.
QImage scaleFromImage(const QImage& image, QSize size);

/// The addresses that go with the feedback: of the uploads in the order their replies came, each as often
/// as a picture still shown has it, joined by ","; none when no picture shown has one.
std::optional<QString> uploadImageString(const std::vector<QString>& uploaded,
                                         const std::vector<ImgOpreation>& shown);

}  // namespace rovane
