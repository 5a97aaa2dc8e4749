#pragma once

#include "Ui/View.h"

namespace rovane {

/// Turns for as long as it is on the screen: a ring, or a picture that makes one turn a second.
class Spinner : public View {
public:
    explicit Spinner(const QColor& color = Colors::secondaryText);

    void setColor(const QColor& color) { color_ = color; }
    void setPicture(const QString& name) { picture_ = name; }

    QSize sizeHint() const override;

protected:
    void paint(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QColor color_;
    QString picture_;
    double angle_ = 0;
    FrameTicker ticker_;
};

}  // namespace rovane
