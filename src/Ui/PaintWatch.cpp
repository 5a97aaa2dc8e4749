#include "Ui/PaintWatch.h"

#include <QEvent>
#include <QWidget>

namespace rovane {
namespace {

/// Watches one widget for its next paint, then goes.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget* widget, std::function<void()> painted)
        : QObject(widget), painted_(std::move(painted)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            deleteLater();
            painted_();
        }
        return false;
    }

private:
    const std::function<void()> painted_;
};

}  // namespace

void onNextPaint(QWidget* widget, std::function<void()> painted) {
    new PaintWatch(widget, std::move(painted));
}

void afterNextPaint(QWidget* widget, std::function<void()> work) {
    // Queued from inside the paint, the call comes once the whole window is painted and flushed.
    onNextPaint(widget, [widget, work = std::move(work)] {
        QMetaObject::invokeMethod(widget, work, Qt::QueuedConnection);
    });
}

}  // namespace rovane
