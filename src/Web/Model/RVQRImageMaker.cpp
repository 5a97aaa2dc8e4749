#include "Web/Model/RVQRImageMaker.h"

#include <QPainter>

#include <qrencode.h>

namespace rovane::RVQRImageMaker {
namespace {

/// The logo's side, against the code's.
constexpr double kLogoShare = 0.24;
/// The white border that readers need around the modules.
constexpr int kQuietModules = 1;

/// One pixel a module, with the quiet border.
QImage modulesOf(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_H), &QRcode_free);
    if (!code)
        return {};
    const int side = code->width + 2 * kQuietModules;
    QImage modules(side, side, QImage::Format_Grayscale8);
    modules.fill(Qt::white);
    for (int y = 0; y < code->width; ++y) {
        uchar* line = modules.scanLine(y + kQuietModules);
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                line[x + kQuietModules] = 0;
        }
    }
    return modules;
}

}  // namespace

QImage encodeQRImageWithContent(const QString& text, int pixels, const QImage& logo) {
    const QImage modules = modulesOf(text);
    if (modules.isNull())
        return {};
    const int factor = std::max(1, pixels / modules.width());
    const int side = std::max(pixels, modules.width());
    const int drawn = modules.width() * factor;
    QImage code(side, side, QImage::Format_RGB32);
    code.fill(Qt::white);
    QPainter painter(&code);
    const QRect area((side - drawn) / 2, (side - drawn) / 2, drawn, drawn);
    // Smoothing would blur the modules' edges, which readers need sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(area, modules);
    const double logoSide = drawn * kLogoShare;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF((side - logoSide) / 2, (side - logoSide) / 2, logoSide, logoSide), logo);
    return code;
}

}  // namespace rovane::RVQRImageMaker
