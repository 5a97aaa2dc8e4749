#pragma once

#include "Ui/View.h"

#include <QPixmap>

namespace rovane {

enum class ContentMode { Fit, Fill, Stretch, Center };

/// Where content of that size lies in `area`.
QRectF contentRect(QSizeF content, const QRectF& area, ContentMode mode);

/// Shows a picture of the catalogue, or any pixmap, cut to the view's corner radius.
class ImageView : public View {
    Q_OBJECT

public:
    explicit ImageView(const QString& picture = {}, ContentMode mode = ContentMode::Fit);

    QString picture() const { return picture_; }
    void setPicture(const QString& name);
    QPixmap pixmap() const { return pixmap_; }
    void setPixmap(const QPixmap& pixmap);
    ContentMode contentMode() const { return mode_; }
    void setContentMode(ContentMode mode);
    /// Paints the picture's shape in one colour; an invalid colour ends that.
    void setTint(const QColor& tint);

    QSize sizeHint() const override;

protected:
    void paint(QPainter& painter) override;
    void drawContent(QPainter& painter, const QPixmap& content) const;

private:
    /// The content cut to the corners, as large as the view.
    struct Rounded {
        qint64 content = 0;
        QRectF target;
        QSize size;
        double radius = 0;
        double ratio = 0;
        QPixmap picture;
        bool isOf(const Rounded& other) const;
    };

    QPixmap rounded(const QPixmap& content, const QRectF& target) const;

    QString picture_;
    QPixmap pixmap_;
    ContentMode mode_;
    QColor tint_;
    mutable Rounded rounded_;
};

/// Plays a row of frames, while it is on the screen.
class SpriteView : public ImageView {
public:
    /// Gives the frame with that index; frames need not exist before they are shown.
    using Frames = std::function<QPixmap(int index)>;

    /// The frames of a sheet that holds them row by row.
    static Frames framesOfSheet(const QPixmap& sheet, int columns, int rows);

    void playOnce(Frames frames, int count, Duration duration, Action finished = {});
    void playInLoop(Frames frames, int count, Duration period);
    void stop();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showFrame(int index);

    Frames frames_;
    int count_ = 0;
    int index_ = -1;
    std::optional<Duration> loopStep_;
    Timer loop_;
    Tween once_;
};

}  // namespace rovane
