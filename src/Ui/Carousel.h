#pragma once

#include "Ui/ListView.h"

namespace rovane {

/// Items that go round without end, one in sight at a time, by a swipe or by themselves.
class Carousel : public View {
    Q_OBJECT

public:
    explicit Carousel(Qt::Orientation axis = Qt::Horizontal);

    void setItems(int count, CellSource cells);
    /// Fills the items in sight again.
    void refillCells() { list_->refillCells(); }
    /// It turns only while it is on the screen and no finger holds it.
    void setAutoScroll(Duration interval);
    void setSwipeEnabled(bool enabled);
    int currentIndex() const { return currentIndex_; }

signals:
    void currentChanged(int index);
    void tapped(int index);

protected:
    void layoutChildren() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The list holds the last item once more before the first, and the first once more after the last.
    int itemAt(int row) const { return (row + count_ - 1) % count_; }
    void rebuild();
    void recenter();
    void restartTimer();

    ListView* list_;
    CellSource cells_;
    int count_ = 0;
    int currentIndex_ = 0;
    bool swipeEnabled_ = true;
    std::optional<Duration> interval_;
    Timer timer_;
};

}  // namespace rovane
