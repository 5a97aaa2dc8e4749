#include "Ui/KeptText.h"

#include <QPainter>
#include <QtMath>

namespace rovane {
namespace {

/// `drawText` keeps a line of unwrapped text whole by giving it a width that no text reaches.
constexpr double kUnwrappedWidth = 0x01000000;

/// The text as `drawText` shapes it: a new line breaks the line, a return or a tab is a space.
QString shapedText(QString text) {
    for (QChar& each : text) {
        if (each == u'\n')
            each = QChar::LineSeparator;
        else if (each == u'\r' || each == u'\t')
            each = u' ';
    }
    return text;
}

}  // namespace

void KeptText::drawCentred(QPainter& painter, const QRectF& box, const QString& text) {
    if (text.isEmpty() || painter.pen().style() == Qt::NoPen)
        return;
    // The painter's font holds the resolution of the device that it paints on.
    const Key key{text, painter.font(), painter.device()->logicalDpiY(), painter.layoutDirection()};
    if (!layout_ || !(key == key_))
        layOut(key);
    const double top = box.y() + (box.height() - height_) / 2;
    for (int index = 0; index < layout_->lineCount(); ++index) {
        const QTextLine line = layout_->lineAt(index);
        line.draw(&painter, {box.x() + (box.width() - line.horizontalAdvance()) / 2, top});
    }
}

void KeptText::layOut(const Key& key) {
    key_ = key;
    layout_ = std::make_unique<QTextLayout>(shapedText(key.text), key.font);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(key.direction);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    const double leading = QFontMetricsF(key.font).leading();
    height_ = -leading;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(kUnwrappedWidth);
        // Each line begins on a whole pixel.
        height_ = qCeil(height_ + leading);
        line.setPosition({0, height_});
        height_ += line.ascent() + line.descent();
    }
    layout_->endLayout();
}

}  // namespace rovane
