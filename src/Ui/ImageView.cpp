#include "Ui/ImageView.h"

#include "Ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace rovane {

QRectF contentRect(QSizeF content, const QRectF& area, ContentMode mode) {
    if (mode == ContentMode::Stretch)
        return area;
    if (mode != ContentMode::Center)
        content.scale(area.size(),
                      mode == ContentMode::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    QRectF result({}, content);
    result.moveCenter(area.center());
    return result;
}

ImageView::ImageView(const QString& picture, ContentMode mode) : picture_(picture), mode_(mode) {
    setTouchPolicy(TouchPolicy::TakesIfListening);
}

void ImageView::setPicture(const QString& name) {
    if (name == picture_ && pixmap_.isNull())
        return;
    picture_ = name;
    pixmap_ = {};
    setParentNeedsLayout();
    update();
}

void ImageView::setPixmap(const QPixmap& pixmap) {
    picture_.clear();
    pixmap_ = pixmap;
    update();
}

void ImageView::setContentMode(ContentMode mode) {
    mode_ = mode;
    update();
}

void ImageView::setTint(const QColor& tint) {
    tint_ = tint;
    update();
}

QSize ImageView::sizeHint() const {
    return pixmap_.isNull() ? Pictures::naturalSize(picture_) : pixmap_.deviceIndependentSize().toSize();
}

void ImageView::paint(QPainter& painter) {
    QPixmap content = pixmap_;
    if (!picture_.isEmpty())
        content = Pictures::named(
            picture_, contentRect(Pictures::naturalSize(picture_), rect(), mode_).size().toSize());
    drawContent(painter, tint_.isValid() ? tinted(content, tint_) : content);
}

void ImageView::drawContent(QPainter& painter, const QPixmap& content) const {
    if (content.isNull())
        return;
    const QRectF target = contentRect(content.deviceIndependentSize(), rect(), mode_).toRect();
    if (cornerRadius() == 0 || !target.contains(rect())) {
        painter.drawPixmap(target, content, content.rect());
        return;
    }
    painter.drawPixmap(QPoint(), rounded(content, target));
}

bool ImageView::Rounded::isOf(const Rounded& other) const {
    return content == other.content && target == other.target && size == other.size &&
           radius == other.radius && ratio == other.ratio;
}

QPixmap ImageView::rounded(const QPixmap& content, const QRectF& target) const {
    // Cut once for each picture and size: views over a video are painted again with each of its pictures.
    Rounded wanted{content.cacheKey(), target, size(), cornerRadius(), devicePixelRatioF()};
    if (wanted.isOf(rounded_))
        return rounded_.picture;
    wanted.picture = QPixmap(size() * wanted.ratio);
    wanted.picture.setDevicePixelRatio(wanted.ratio);
    wanted.picture.fill(Qt::transparent);
    QPainter painter(&wanted.picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A clip path would leave jagged corners; a brush is smoothed like any fill.
    QPixmap texture = content;
    texture.setDevicePixelRatio(1);
    QBrush brush(texture);
    brush.setTransform(QTransform()
                           .translate(target.x(), target.y())
                           .scale(target.width() / content.width(), target.height() / content.height()));
    painter.fillPath(outline(), brush);
    painter.end();
    rounded_ = std::move(wanted);
    return rounded_.picture;
}

SpriteView::Frames SpriteView::framesOfSheet(const QPixmap& sheet, int columns, int rows) {
    const QSize cell(sheet.width() / columns, sheet.height() / rows);
    return [=](int index) {
        return sheet.copy({QPoint(index % columns * cell.width(), index / columns * cell.height()), cell});
    };
}

void SpriteView::playOnce(Frames frames, int count, Duration duration, Action finished) {
    stop();
    frames_ = std::move(frames);
    once_.start({
        .duration = duration,
        .easing = QEasingCurve::Linear,
        .step = [this, count](
                    double progress) { showFrame(std::min(static_cast<int>(progress * count), count - 1)); },
        .finished = std::move(finished),
    });
}

void SpriteView::playInLoop(Frames frames, int count, Duration period) {
    stop();
    frames_ = std::move(frames);
    count_ = std::max(count, 1);
    loopStep_ = period / count_;
    showFrame(0);
    if (isVisible())
        showEvent(nullptr);
}

void SpriteView::stop() {
    once_.stop();
    loop_.stop();
    loopStep_.reset();
    index_ = -1;
}

void SpriteView::showEvent(QShowEvent*) {
    if (loopStep_)
        loop_.startRepeating(*loopStep_, [this] { showFrame((index_ + 1) % count_); });
}

void SpriteView::hideEvent(QHideEvent*) {
    loop_.stop();
}

void SpriteView::showFrame(int index) {
    if (std::exchange(index_, index) != index)
        setPixmap(frames_(index));
}

}  // namespace rovane
