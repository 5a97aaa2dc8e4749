#pragma once

#include "Ui/View.h"

namespace rovane {

/// Picks a value from 0 to 1.
class Slider : public View {
    Q_OBJECT

public:
    explicit Slider(const QString& name);

    double value() const { return value_; }
    /// Emits nothing.
    void setValue(double value);
    bool isTracking() const { return tracking_; }
    void setTrackColor(const QColor& color) { trackColor_ = color; }
    void setThumbPicture(const QString& name) { thumbPicture_ = name; }

    QSize sizeHint() const override { return {170, 30}; }

signals:
    void moved(double value);
    /// `inside` tells whether the finger was still on or near the slider when it lifted.
    void released(double value, bool inside);

protected:
    void paint(QPainter& painter) override;

private:
    void follow(const Drag& drag);
    void moveThumbTo(double x);

    double value_ = 0;
    bool tracking_ = false;
    QColor trackColor_ = Colors::separator;
    QString thumbPicture_;
};

}  // namespace rovane
