#pragma once

#include "Ui/View.h"

#include <QPainterPath>

namespace rovane {

/// Dims what it covers but for clear holes, as first-use guides need. The holes are only seen: a touch in
/// one still reaches the mask, and whoever listens to it.
class JYMaskView : public View {
public:
    JYMaskView();

    QColor maskColor() const { return maskColor_; }
    void setMaskColor(const QColor& color);

    /// In the mask's coordinates. Where two holes overlap, the mask dims again.
    void addTransparentPath(const QPainterPath& path);
    void addTransparentRect(const QRectF& rect);
    void addTransparentRoundedRect(const QRectF& rect, double cornerRadius);
    void addTransparentOvalRect(const QRectF& rect);
    void reset();

protected:
    void paint(QPainter& painter) override;

private:
    QColor maskColor_ = Colors::black(0.5);
    std::vector<QPainterPath> holes_;
};

}  // namespace rovane
