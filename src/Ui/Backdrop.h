#pragma once

#include "Platform/Clock.h"
#include "Ui/View.h"

namespace rovane {

/// The ground of a see-through panel: what lies beneath the panel, blurred, under the panel's own colour,
/// so that its labels stay readable over any picture. It lies under everything the panel holds and fills
/// it; the panel itself stays clear.
///
/// The picture is taken small, of the whole of the panel's parent so that the panel may slide over it:
/// when the panel shows, when its place changes, and then a few times a second while it shows, for what
/// moves beneath, such as a video. A panel of an opaque colour takes no picture at all.
class Backdrop : public View {
    Q_OBJECT

public:
    /// Lays a backdrop of that colour into `panel`, beneath what the panel holds.
    static Backdrop* addTo(View* panel, const QColor& tint);

    explicit Backdrop(const QColor& tint);

    /// Takes the picture of what lies beneath anew.
    void refresh();

protected:
    void paint(QPainter& painter) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    /// The panel's parent, in the window's points.
    QRect beneathArea() const;
    /// What lies beneath the panel within `area`, without the panel and what lies above it.
    QImage paintedBeneath(const QRect& area) const;
    void refreshSoon();

    QColor tint_;
    QImage sharp_;
    QImage picture_;
    QRect pictureArea_;
    Timer refreshing_;
    Timer pending_;
};

}  // namespace rovane
