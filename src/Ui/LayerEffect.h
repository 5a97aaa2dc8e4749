#pragma once

#include <QGraphicsEffect>
#include <QImage>
#include <QPainterPath>

#include <functional>

namespace rovane {

class View;

/// Draws a view with its children faded, scaled, turned or clipped. It switches itself off, and so
/// costs nothing, while it would change nothing.
class LayerEffect : public QGraphicsEffect {
public:
    explicit LayerEffect(View* view);

    double opacity() const { return opacity_; }
    void setOpacity(double opacity) { change(opacity_, std::clamp(opacity, 0.0, 1.0)); }
    double scale() const { return scale_; }
    void setScale(double scale) { change(scale_, scale); }
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { change(rotation_, degrees); }
    /// The point that scale and rotation keep in place, as a fraction of the widget's size.
    void setOrigin(QPointF origin);
    void setClip(std::function<QPainterPath()> clip);
    /// Fades the picture out over its last `length` points towards `edge`; 0 switches the fade off.
    void setFadedEdge(Qt::Edge edge, int length);

    /// The turn alone, about the origin of `area`: touches follow it, while scale stays a picture effect.
    QTransform turnWithin(const QRectF& area) const;

    QRectF boundingRectFor(const QRectF& source) const override;

protected:
    void draw(QPainter* painter) override;

private:
    void change(double& field, double value);
    void repaintBehind();
    void refresh();
    QTransform transformWithin(const QRectF& area) const;
    QTransform aboutOrigin(const QRectF& area, const QTransform& transform) const;
    void fadeEdge(QPixmap& picture, QPoint offset) const;
    /// Clips and fades the picture of the view and its children.
    void finish(QPixmap& picture, QPoint offset) const;
    /// What erases the corners of a picture of that size. Filling the antialiased path costs many times
    /// more than drawing it ready-made, which with the video beneath happens at each of its pictures, so
    /// it is kept while the clip and the size stay.
    const QImage& cornerMask(const QPainterPath& corners, const QPixmap& picture) const;
    /// Draws the finished picture with the opacity, scale and turn.
    void put(QPainter& painter, const QPixmap& picture, QPoint offset) const;
    static bool paintsAsQtWould(const View& view);
    QPixmap pictureOfViews(double ratio) const;
    static void paintViews(View& view, QPixmap& picture, QPoint origin, QRect clip);

    View* view_;
    double opacity_ = 1;
    double scale_ = 1;
    double rotation_ = 0;
    QPointF origin_{0.5, 0.5};
    std::function<QPainterPath()> clip_;
    mutable QImage cornerMask_;
    mutable QPainterPath cornerMaskPath_;
    Qt::Edge fadedEdge_ = Qt::RightEdge;
    int fadeLength_ = 0;
};

}  // namespace rovane
