#pragma once

#include "Ui/Button.h"

namespace rovane {

/// A row of joined buttons of which one is chosen.
class SegmentedControl : public View {
    Q_OBJECT

public:
    explicit SegmentedControl(const QStringList& titles);

    int selectedIndex() const { return selectedIndex_; }
    /// Emits nothing.
    void setSelectedIndex(int index);
    void setTitle(int index, const QString& title) { segments_.at(size_t(index))->setTitle(title); }
    /// The chosen segment's fill and the other segments' titles; the accent colour and the usual titles
    /// until set.
    void setTint(const QColor& tint);

signals:
    void selected(int index);

protected:
    void layoutChildren() override;

private:
    std::vector<Button*> segments_;
    int selectedIndex_ = 0;
};

}  // namespace rovane
