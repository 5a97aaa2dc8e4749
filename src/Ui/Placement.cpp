#include "Ui/Placement.h"

#include "Ui/View.h"

namespace rovane {

std::optional<double> Placement::Axis::givenLength() const {
    if (!length && start && end)
        return *end - *start;
    return length;
}

double Placement::Axis::position(double resolvedLength, double current) const {
    if (start)
        return *start;
    if (end)
        return *end - resolvedLength;
    return center ? *center - resolvedLength / 2 : current;
}

Placement::Placement(QWidget* view)
    : view_(view), area_(view->parentWidget() ? view->parentWidget()->size() : QSize(0, 0)) {}

Placement::~Placement() {
    double width = x_.givenLength() ? *x_.givenLength() : view_->sizeHint().width();
    width = std::max(0.0, std::min(width, maxWidth_.value_or(width)));

    std::optional<double> height = y_.givenLength();
    if (!height)
        height =
            view_->hasHeightForWidth() ? view_->heightForWidth(qRound(width)) : view_->sizeHint().height();
    height = std::max(0.0, *height);

    const QRectF current = frameOf(view_);
    const QRect frame(qRound(x_.position(width, current.x())), qRound(y_.position(*height, current.y())),
                      qRound(width), qRound(*height));
    if (auto* view = qobject_cast<View*>(view_))
        view->setFrame(frame);
    else
        view_->setGeometry(frame);
}

QRectF Placement::frameOf(const QWidget* widget) {
    const auto* view = qobject_cast<const View*>(widget);
    return view ? view->frame() : widget->geometry();
}

}  // namespace rovane
