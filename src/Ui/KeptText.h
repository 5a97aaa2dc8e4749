#pragma once

#include <QFont>
#include <QRectF>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace rovane {

/// Text laid out once and drawn as `QPainter::drawText` draws it centred in a box, to the pixel. A view
/// over a video is painted again with each of the video's pictures, and `drawText` lays its text out
/// anew each time.
class KeptText {
public:
    /// Draws `text` in the painter's font centred in `box`, without clipping it.
    void drawCentred(QPainter& painter, const QRectF& box, const QString& text);

private:
    /// What the layout was made for: the painter's font holds the resolution of its device.
    struct Key {
        QString text;
        QFont font;
        int dpi = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Key&) const = default;
    };

    void layOut(const Key& key);

    std::unique_ptr<QTextLayout> layout_;
    Key key_;
    double height_ = 0;
};

}  // namespace rovane
