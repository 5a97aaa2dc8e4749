#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace rovane {

/// The gift feature's pictures, drawn in code: the firework icons, count-down plates and explosion frames,
/// the combo digits and the hearts.
void addGiftPictures();

/// The colour of a firework level; an unknown level takes the highest one's.
QColor fireworkColor(qint64 level);
/// The pill behind a firework's count-down, with a burst at its left.
void drawCountDownPlate(QPainter& painter, const QRectF& area, qint64 level, bool pressed = false);
/// A heart filling `size`, its tip at the bottom, outlined in white.
void drawHeart(QPainter& painter, QSizeF size, const QColor& fill);

}  // namespace rovane
