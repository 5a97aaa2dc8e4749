#pragma once

#include "sandbox/Http.h"

#include <QImage>

class QPainter;

/// The demo world's pictures. The same seed always gives the same one. Any thread may draw them.
namespace sandbox {

/// A landscape in layers, which drift by as `seconds` grows.
void drawLandscape(QPainter& painter, const QRectF& area, int seed, double seconds = 0);
/// Soft lights on a glowing ground, which float as `seconds` grows.
void drawStage(QPainter& painter, const QRectF& area, int seed, double seconds = 0);
void drawEmoji(QPainter& painter, const QString& emoji, QPointF center, double size);
/// The creature that stands for a person.
QString faceOf(int seed);

/// Paints a picture and wraps it in a reply that may be cached. PNG keeps transparency; otherwise it is JPEG.
Response pictureResponse(QSize size, const std::function<void(QPainter&, const QRectF&)>& draw,
                         bool transparent = false);

}  // namespace sandbox
