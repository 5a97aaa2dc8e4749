#pragma once

#include <QWidget>

#include <optional>

namespace rovane {

/// Describes a view's frame in its parent, and applies it at the end of the statement:
///
///     place(icon_).size(20, 20).left(12).centerY();
///     place(name_).rightOf(icon_, 7).right(12).fillHeight();
///
/// Two edges on an axis give the length; a length that is not given is the view's natural one.
/// The other views named are siblings that have been placed already.
class Placement {
public:
    explicit Placement(QWidget* view);
    ~Placement();
    Q_DISABLE_COPY_MOVE(Placement)

    Placement& width(double width) { return set(x_.length, width); }
    Placement& height(double height) { return set(y_.length, height); }
    Placement& size(double width, double height) { return this->width(width).height(height); }
    Placement& maxWidth(double width) { return set(maxWidth_, width); }

    Placement& left(double margin = 0) { return set(x_.start, margin); }
    Placement& top(double margin = 0) { return set(y_.start, margin); }
    Placement& right(double margin = 0) { return set(x_.end, area_.width() - margin); }
    Placement& bottom(double margin = 0) { return set(y_.end, area_.height() - margin); }
    Placement& centerX(double offset = 0) { return set(x_.center, area_.width() / 2.0 + offset); }
    Placement& centerY(double offset = 0) { return set(y_.center, area_.height() / 2.0 + offset); }
    Placement& center() { return centerX().centerY(); }
    Placement& centerAt(QPointF point) { return set(x_.center, point.x()).set(y_.center, point.y()); }
    Placement& fillWidth(double margin = 0) { return left(margin).right(margin); }
    Placement& fillHeight(double margin = 0) { return top(margin).bottom(margin); }
    Placement& fill(double margin = 0) { return fillWidth(margin).fillHeight(margin); }

    Placement& rightOf(const QWidget* other, double gap = 0) { return left(frameOf(other).right() + gap); }
    Placement& leftOf(const QWidget* other, double gap = 0) {
        return set(x_.end, frameOf(other).left() - gap);
    }
    Placement& below(const QWidget* other, double gap = 0) { return top(frameOf(other).bottom() + gap); }
    Placement& above(const QWidget* other, double gap = 0) { return set(y_.end, frameOf(other).top() - gap); }

    Placement& alignLeft(const QWidget* other, double inset = 0) {
        return left(frameOf(other).left() + inset);
    }
    Placement& alignTop(const QWidget* other, double inset = 0) { return top(frameOf(other).top() + inset); }
    Placement& alignRight(const QWidget* other, double inset = 0) {
        return set(x_.end, frameOf(other).right() - inset);
    }
    Placement& alignBottom(const QWidget* other, double inset = 0) {
        return set(y_.end, frameOf(other).bottom() - inset);
    }
    Placement& centerXOn(const QWidget* other) { return set(x_.center, frameOf(other).center().x()); }
    Placement& centerYOn(const QWidget* other) { return set(y_.center, frameOf(other).center().y()); }
    Placement& centerOn(const QWidget* other) { return centerAt(frameOf(other).center()); }
    Placement& cover(const QWidget* other) {
        return alignLeft(other).alignRight(other).alignTop(other).alignBottom(other);
    }

private:
    struct Axis {
        std::optional<double> start, end, center, length;

        std::optional<double> givenLength() const;
        double position(double resolvedLength, double current) const;
    };

    static QRectF frameOf(const QWidget* view);

    Placement& set(std::optional<double>& field, double value) {
        field = value;
        return *this;
    }

    QWidget* view_;
    QSize area_;
    Axis x_;
    Axis y_;
    std::optional<double> maxWidth_;
};

inline Placement place(QWidget* view) {
    return Placement(view);
}

}  // namespace rovane
