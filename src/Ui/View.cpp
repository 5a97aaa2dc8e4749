#include "Ui/View.h"

#include "Ui/LayerEffect.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace rovane {

struct View::Tweens {
    Tween fade;
    Tween slide;
    QPoint slideTarget;
    Tween scale;
};

View::View(const QColor& background) {
    resize(0, 0);
    setBackground(background);
}

View::~View() = default;

void View::attach(QWidget* child) {
    const bool staysHidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
    child->setParent(this);
    child->raise();
    child->setVisible(!staysHidden);
    setNeedsLayout();
}

void View::dispose() {
    Owner::retire(this);
    stopAnimations();
    hide();
    deleteLater();
}

void View::setNeedsLayout() {
    if (!std::exchange(needsLayout_, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void View::layoutNow() {
    // Set meanwhile, so that children that change during the layout do not ask for another.
    needsLayout_ = true;
    layoutChildren();
    needsLayout_ = false;
}

void View::setParentNeedsLayout() {
    if (auto* parent = qobject_cast<View*>(parentWidget()))
        parent->setNeedsLayout();
}

void View::setBackground(const QColor& color) {
    background_ = color;
    gradientEnd_ = QColor();
    update();
}

void View::setGradient(const QColor& from, const QColor& to, Qt::Orientation direction) {
    setBackground(from);
    gradientEnd_ = to;
    gradientDirection_ = direction;
}

void View::setCornerRadius(double radius) {
    cornerRadius_ = radius;
    update();
}

void View::setStyle(const CardStyle& style) {
    setBackground(style.background);
    if (style.cornerRadius > 0)
        setCornerRadius(style.cornerRadius);
}

double View::cornerRadius() const {
    return std::min(cornerRadius_, std::min(width(), height()) / 2.0);
}

void View::setBorder(const QColor& color, double width) {
    borderColor_ = color;
    borderWidth_ = width;
    update();
}

void View::setClipsToCorners(bool clips) {
    layer().setClip(clips ? [this] { return outline(); } : std::function<QPainterPath()>());
}

void View::setFadedEdge(Qt::Edge edge, int length) {
    layer().setFadedEdge(edge, length);
}

double View::opacity() const {
    return layer_ ? layer_->opacity() : 1;
}

void View::setOpacity(double opacity) {
    layer().setOpacity(opacity);
}

double View::scale() const {
    return layer_ ? layer_->scale() : 1;
}

void View::setScale(double scale) {
    layer().setScale(scale);
}

void View::setRotation(double degrees) {
    layer().setRotation(degrees);
}

QTransform View::turn() const {
    return layer_ ? layer_->turnWithin(rect()) : QTransform();
}

void View::setTransformOrigin(QPointF origin) {
    layer().setOrigin(origin);
}

void View::setTranslation(QPoint translation) {
    const QRect placed = frame();
    translation_ = translation;
    setFrame(placed);
}

void View::fadeTo(double target, Duration duration, Action finished) {
    tweens().fade.start({
        .duration = duration,
        .easing = QEasingCurve::InOutQuad,
        .step = [this, from = opacity(),
                 target](double progress) { setOpacity(std::lerp(from, target, progress)); },
        .finished = std::move(finished),
    });
}

void View::slideTo(QPoint target, Duration duration, Action finished) {
    tweens().slideTarget = target;
    tweens().slide.start({
        .duration = duration,
        .step = [this, from = translation_,
                 target](double progress) { setTranslation(from + (target - from) * progress); },
        .finished = std::move(finished),
    });
}

void View::scaleTo(double target, Duration duration, Action finished, const QEasingCurve& easing) {
    tweens().scale.start({
        .duration = duration,
        .easing = easing,
        .step = [this, from = scale(),
                 target](double progress) { setScale(std::lerp(from, target, progress)); },
        .finished = std::move(finished),
    });
}

bool View::isSliding() const {
    return tweens_ && tweens_->slide.isRunning() && translation_ != tweens_->slideTarget;
}

void View::stopAnimations() {
    tweens_.reset();
}

void View::onTap(Action action) {
    if (action)
        onTapAt([action = std::move(action)](QPoint) { action(); });
    else
        onTapAt({});
}

void View::onPan(DragHandler handler, DragFilter wanted) {
    gestures().pan = std::move(handler);
    gestures().wantsPan = std::move(wanted);
}

QColor View::currentBackground() const {
    return pressed_ && pressedBackground_.isValid() ? pressedBackground_ : background_;
}

QPainterPath View::outline(double inset) const {
    const double radius = std::max(0.0, cornerRadius() - inset);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    return path;
}

bool View::event(QEvent* event) {
    if (event->type() == QEvent::Resize || (event->type() == QEvent::LayoutRequest && needsLayout_))
        layoutNow();
    return QWidget::event(event);
}

void View::paint(QPainter&) {
    drawsNoPicture_ = true;
}

void View::paintEvent(QPaintEvent*) {
    const QColor background = currentBackground();
    const bool fills = background.alpha() > 0 || gradientEnd_.isValid();
    // Views that only hold others lie over the video in layers, each painted again with its every
    // picture; one that draws nothing is not made ready to draw.
    if (drawsNoPicture_ && !fills && borderWidth_ <= 0)
        return;
    QPainter painter;
    if (paintTarget_) {
        painter.begin(paintTarget_);
        // What a painter on the view takes from it.
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setFont(font());
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        if (paintClip_ != QRect(QPoint(), paintTarget_->deviceIndependentSize().toSize()))
            painter.setClipRect(paintClip_);
        painter.translate(paintOrigin_);
    } else {
        painter.begin(this);
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);

    if (fills) {
        QBrush brush(background);
        if (gradientEnd_.isValid()) {
            QLinearGradient gradient(
                {0, 0}, gradientDirection_ == Qt::Vertical ? QPointF(0, height()) : QPointF(width(), 0));
            gradient.setStops({{0, background}, {1, gradientEnd_}});
            brush = gradient;
        }
        if (cornerRadius_ > 0)
            painter.fillPath(outline(), brush);
        else
            painter.fillRect(rect(), brush);
    }

    painter.save();
    paint(painter);
    painter.restore();

    if (borderWidth_ > 0)
        painter.strokePath(outline(borderWidth_ / 2), QPen(currentBorder(), borderWidth_));
}

Gestures& View::gestures() {
    if (!gestures_)
        gestures_ = std::make_unique<Gestures>();
    return *gestures_;
}

View::Tweens& View::tweens() {
    if (!tweens_)
        tweens_ = std::make_unique<Tweens>();
    return *tweens_;
}

LayerEffect& View::layer() {
    if (!layer_) {
        layer_ = new LayerEffect(this);
        setGraphicsEffect(layer_);
    }
    return *layer_;
}

void View::paintAlone(QPixmap& picture, QPoint origin, QRect clip) {
    paintTarget_ = &picture;
    paintOrigin_ = origin;
    paintClip_ = clip;
    QPaintEvent event(rect());
    QCoreApplication::sendEvent(this, &event);
    paintTarget_ = nullptr;
}

void View::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        update();
}

Hairline::Hairline(const QColor& color) : color_(color) {
    setTouchPolicy(TouchPolicy::Ignores);
}

void Hairline::paint(QPainter& painter) {
    const double thickness = std::max(0.5, 1 / devicePixelRatioF());
    painter.fillRect(width() >= height() ? QRectF(0, height() - thickness, width(), thickness)
                                         : QRectF(0, 0, thickness, height()),
                     color_);
}

}  // namespace rovane
