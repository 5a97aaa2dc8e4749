#include "Ui/Backdrop.h"

#include "Ui/Pictures.h"

#include <QPainter>

namespace rovane {

namespace looks = Styles::Backdrop;

namespace {

/// Often enough to follow a video's light, seldom enough to cost next to nothing.
constexpr Duration kRefreshEvery = 500ms;

/// Paints the part of `widget` that falls within `area`, given in the window's points.
void paintWithin(QPainter& painter, QWidget* widget, const QRect& area, QWidget::RenderFlags flags) {
    const QPoint origin = widget->mapTo(widget->window(), QPoint());
    const QRegion within = QRegion(area.translated(-origin)) & widget->rect();
    if (within.isEmpty())
        return;
    // The painted region starts at the offset given, not the widget's corner.
    widget->render(&painter, origin + within.boundingRect().topLeft(), within, flags);
}

}  // namespace

Backdrop* Backdrop::addTo(View* panel, const QColor& tint) {
    auto* backdrop = panel->add<Backdrop>(tint);
    backdrop->lower();
    backdrop->setFrame(panel->rect());
    panel->installEventFilter(backdrop);
    return backdrop;
}

Backdrop::Backdrop(const QColor& tint) : tint_(tint) {
    setTouchPolicy(TouchPolicy::Ignores);
}

void Backdrop::refresh() {
    QWidget* panel = parentWidget();
    if (tint_.alpha() == 255 || !panel || !panel->parentWidget() || !isVisible())
        return;
    const QRect area = beneathArea();
    QImage sharp = paintedBeneath(area);
    if (area == pictureArea_ && sharp == sharp_)
        return;
    sharp_ = std::move(sharp);
    pictureArea_ = area;
    const double ratio = devicePixelRatioF();
    picture_ = blurred(sharp_, looks::blurRadius, (QSizeF(area.size()) * ratio).toSize());
    picture_.setDevicePixelRatio(ratio);
    update();
}

QRect Backdrop::beneathArea() const {
    const QWidget* beneath = parentWidget()->parentWidget();
    return QRect(beneath->mapTo(window(), QPoint()), beneath->size()) & window()->rect();
}

QImage Backdrop::paintedBeneath(const QRect& area) const {
    QImage picture((QSizeF(area.size()) * looks::takenScale).toSize().expandedTo({1, 1}),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Colors::videoGround);
    QPainter painter(&picture);
    painter.scale(looks::takenScale, looks::takenScale);
    painter.translate(-area.topLeft());

    // Down the line of parents from the window to the panel: each one's own paint, then its children
    // that lie beneath the next one down. The panel and what lies above any step of the line are left out.
    QWidget* root = window();
    std::vector<QWidget*> line;
    for (QWidget* step = parentWidget(); step != root; step = step->parentWidget())
        line.insert(line.begin(), step);
    QWidget* level = root;
    for (QWidget* next : line) {
        paintWithin(painter, level, area,
                    level == root ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
        for (QObject* child : level->children()) {
            if (child == next)
                break;
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && !widget->isHidden() && !widget->isWindow())
                paintWithin(painter, widget, area, QWidget::DrawChildren);
        }
        level = next;
    }
    return picture;
}

void Backdrop::refreshSoon() {
    if (pending_.isActive())
        return;
    pending_.startOnce(0ms, [this] { refresh(); });
}

void Backdrop::paint(QPainter& painter) {
    if (tint_.alpha() < 255) {
        if (beneathArea() != pictureArea_)
            refreshSoon();
        painter.drawImage(QPointF(pictureArea_.topLeft() - mapTo(window(), QPoint())), picture_);
    }
    painter.fillRect(rect(), tint_);
}

bool Backdrop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setFrame(parentWidget()->rect());
    return false;
}

void Backdrop::showEvent(QShowEvent* event) {
    View::showEvent(event);
    refresh();
    refreshing_.startRepeating(kRefreshEvery, [this] { refresh(); });
}

void Backdrop::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    refreshing_.stop();
    pending_.stop();
    // A panel that is put away keeps no pictures.
    sharp_ = picture_ = QImage();
    pictureArea_ = QRect();
}

}  // namespace rovane
