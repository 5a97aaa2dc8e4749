#include "Mine/Model/AdviceUploads.h"

#include <QPainter>

#include <algorithm>

namespace rovane {

QImage thumbnailWithImageWithoutScale(const QImage& image, QSize size) {
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (image.isNull())
        return canvas;
    const QSizeF fitted = QSizeF(image.size()).scaled(size, Qt::KeepAspectRatio);
    const QRectF target(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                        fitted);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    return canvas;
}

QImage scaleFromImage(const QImage& image, QSize size) {
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

std::optional<QString> uploadImageString(const std::vector<QString>& uploaded,
                                         const std::vector<ImgOpreation>& shown) {
    QStringList addresses;
    for (const QString& address : uploaded) {
        const auto showing = std::ranges::count(shown, std::optional(address), &ImgOpreation::url);
        for (qsizetype copy = 0; copy < showing; ++copy)
            addresses << address;
    }
    if (addresses.isEmpty())
        return std::nullopt;
    return addresses.join(',');
}

}  // namespace rovane
