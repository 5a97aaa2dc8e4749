#pragma once

#include "Ui/View.h"

namespace rovane {

/// A panel that is laid out just outside its parent and slides in. A tap beside it slides it out again.
class MaskPopup : public View {
    Q_OBJECT

public:
    explicit MaskPopup(const QColor& background = Qt::transparent);
    ~MaskPopup() override;

    bool isShowing() const { return showing_; }
    void showWithDistance(int distance, Qt::Orientation direction, Action completion = {});
    void hideWithAnimation(Action completion = {});

signals:
    /// When the panel begins to slide out, whatever made it.
    void hiding();

private:
    QPointer<View> mask_;
    bool showing_ = false;
};

}  // namespace rovane
