#pragma once

#include "Ui/Animation.h"
#include "Ui/Gestures.h"
#include "Ui/Placement.h"
#include "Ui/Style.h"

#include <QWidget>

namespace rovane {

class LayerEffect;

/// The base of everything on the screen. A view makes its children with `add`, places them in
/// `layoutChildren` and draws in `paint`. It never sees mouse events: see `TouchRouter`.
class View : public QWidget {
    Q_OBJECT

public:
    enum class TouchPolicy {
        Takes,
        /// Only the children can be touched; elsewhere a touch goes to what lies beneath.
        ChildrenOnly,
        /// For decoration, such as a label: like `ChildrenOnly`, unless the view has a gesture.
        TakesIfListening,
        /// The children get no touches, and neither does what lies beneath.
        Swallows,
        Ignores,
    };

    explicit View(const QColor& background = Qt::transparent);
    ~View() override;

    template <class T, class... Arguments>
    T* add(Arguments&&... arguments) {
        return adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <class T>
    T* adopt(std::unique_ptr<T> child) {
        attach(child.get());
        return child.release();
    }

    /// Takes a widget over from its present parent, as the topmost child.
    void attach(QWidget* child);
    /// Hides the view and deletes it once the running event is over. Safe inside its own callbacks.
    void dispose();

    /// Where layout put the view, before its translation.
    QRect frame() const { return geometry().translated(-translation_); }
    void setFrame(const QRect& frame) { setGeometry(frame.translated(translation_)); }
    /// Has `layoutChildren` run before the next paint.
    void setNeedsLayout();
    void layoutNow();
    QSize sizeHint() const override { return size(); }

    void setBackground(const QColor& color);
    void setGradient(const QColor& from, const QColor& to, Qt::Orientation direction = Qt::Vertical);
    /// Shown while a finger rests on a view that takes taps.
    void setPressedBackground(const QColor& color) { pressedBackground_ = color; }
    /// A radius larger than the view makes a pill or a circle.
    void setCornerRadius(double radius);
    void setBorder(const QColor& color, double width = 0.5);
    /// The ground and corners of a card.
    void setStyle(const CardStyle& style);
    /// Cuts the children to the rounded corners too. This costs a buffer, so keep it out of lists.
    void setClipsToCorners(bool clips);
    /// Lets the view and its children fade out over the last `length` points towards `edge`, where a
    /// row that goes on is cut by its frame. This costs a buffer too.
    void setFadedEdge(Qt::Edge edge, int length);

    double opacity() const;
    void setOpacity(double opacity);
    double scale() const;
    /// Scale and rotation are about the transform origin. Scale changes the picture only, not where touches
    /// land; a turned view is touched as it is drawn, turned.
    void setScale(double scale);
    void setRotation(double degrees);
    /// The point that scale and rotation keep in place, as a fraction of the view's size: the centre
    /// unless set, (0, 0.5) the middle of the left edge.
    void setTransformOrigin(QPointF origin);
    /// The rotation about the transform origin, in the view's own coordinates.
    QTransform turn() const;
    QPoint translation() const { return translation_; }
    /// Shifts the view from its frame. Layout leaves the shift alone.
    void setTranslation(QPoint translation);

    void fadeTo(double opacity, Duration duration = 250ms, Action finished = {});
    /// While it moves, the view and its children take no touches: one that would land on them goes nowhere.
    /// A panel on its way out must not act on taps meant for what it uncovers.
    void slideTo(QPoint translation, Duration duration = 250ms, Action finished = {});
    void scaleTo(double scale, Duration duration = 250ms, Action finished = {},
                 const QEasingCurve& easing = QEasingCurve::OutCubic);
    void stopAnimations();

    TouchPolicy touchPolicy() const { return touchPolicy_; }
    void setTouchPolicy(TouchPolicy policy) { touchPolicy_ = policy; }
    void onTap(Action action);
    void onTapAt(std::function<void(QPoint)> action) { gestures().tap = std::move(action); }
    void onDoubleTap(Action action) { gestures().doubleTap = std::move(action); }
    /// Begins when the finger has rested for a moment, then follows it.
    void onLongPress(DragHandler handler) { gestures().longPress = std::move(handler); }
    /// `wanted` sees the first movement; without it the view takes every pan.
    void onPan(DragHandler handler, DragFilter wanted = {});
    bool isPressed() const { return pressed_; }

    /// What the view says, for people who cannot see it and for tests.
    virtual QString spokenText() const { return accessibleName(); }

protected:
    virtual void layoutChildren() {}
    /// Draws between the background and the border.
    virtual void paint(QPainter&);
    virtual QColor currentBackground() const;
    virtual QColor currentBorder() const { return borderColor_; }
    /// A finger came down on the view or a child. True makes that touch no tap.
    virtual bool absorbTouch() { return false; }
    /// True when the view used the wheel's movement, given in points.
    virtual bool scrollByWheel(QPointF) { return false; }

    /// For views whose natural size has changed.
    void setParentNeedsLayout();
    QPainterPath outline(double inset = 0) const;
    double cornerRadius() const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend class TouchRouter;
    friend class LayerEffect;
    struct Tweens;

    Gestures& gestures();
    Tweens& tweens();
    LayerEffect& layer();
    void setPressed(bool pressed);
    /// On its way to another translation; a slide to where the view already is does not count.
    bool isSliding() const;
    /// Paints the view without its children into `picture` at `origin`, cut to `clip`, through its paint
    /// event, as a painter on the view itself would.
    void paintAlone(QPixmap& picture, QPoint origin, QRect clip);

    QColor background_;
    QColor gradientEnd_;
    Qt::Orientation gradientDirection_ = Qt::Vertical;
    QColor pressedBackground_;
    QColor borderColor_;
    double borderWidth_ = 0;
    double cornerRadius_ = 0;
    QPoint translation_;
    TouchPolicy touchPolicy_ = TouchPolicy::Takes;
    bool pressed_ = false;
    bool needsLayout_ = false;
    /// Found at the first paint: the view draws nothing between its background and its border.
    bool drawsNoPicture_ = false;
    LayerEffect* layer_ = nullptr;
    /// Where the paint event paints instead of the screen, for `paintAlone`.
    QPixmap* paintTarget_ = nullptr;
    QPoint paintOrigin_;
    QRect paintClip_;
    std::unique_ptr<Gestures> gestures_;
    std::unique_ptr<Tweens> tweens_;
};

/// The widget itself or its nearest ancestor of that class, if there is one.
template <class T>
T* nearest(QWidget* widget) {
    while (widget && !dynamic_cast<T*>(widget))
        widget = widget->parentWidget();
    return static_cast<T*>(widget);
}

/// A line half a point thick, along the bottom of a wide frame or the left of a tall one.
class Hairline : public View {
public:
    explicit Hairline(const QColor& color = Colors::separator);
    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paint(QPainter& painter) override;

private:
    QColor color_;
};

}  // namespace rovane
