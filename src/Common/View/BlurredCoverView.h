#pragma once

#include "Common/View/WebImageView.h"

namespace rovane {

/// A room's cover under a dark blur: what a room shows while its stream has no picture yet, so that the
/// neighbour's page that slides in and the room that then loads look the same.
class BlurredCoverView : public WebImageView {
public:
    BlurredCoverView();

protected:
    void paint(QPainter& painter) override;

private:
    /// The last picture blurred, kept while the cover and the size stay.
    QImage blurred_;
    qint64 blurredOf_ = 0;
    QSize blurredSize_;
};

}  // namespace rovane
