#pragma once

#include "Ui/View.h"

namespace rovane {

/// One dot for each page, the current one drawn long. Nothing shows for a single page.
class PageDots : public View {
public:
    explicit PageDots(const QColor& color = Colors::white(0.5),
                      const QColor& currentColor = Colors::textOnDark);

    void setCount(int count);
    void setCurrent(int index);

    QSize sizeHint() const override;

protected:
    void paint(QPainter& painter) override;

private:
    QColor color_;
    QColor currentColor_;
    int count_ = 0;
    int current_ = 0;
};

}  // namespace rovane
