#pragma once

#include "Ui/View.h"

namespace rovane {

class Switch : public View {
    Q_OBJECT

public:
    explicit Switch(const QString& name, bool on = false);

    bool isOn() const { return on_; }
    /// Emits nothing.
    void setOn(bool on);

    QSize sizeHint() const override { return {44, 26}; }

signals:
    void toggled(bool on);

protected:
    void paint(QPainter& painter) override;

private:
    void toggle();

    bool on_ = false;
    double knobPosition_ = 0;
    Tween slide_;
};

}  // namespace rovane
