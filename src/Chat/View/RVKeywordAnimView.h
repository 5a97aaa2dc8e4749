#pragma once

#include "Chat/Model/RVKeywordAnimModel.h"
#include "Ui/Animation.h"
#include "Ui/View.h"

namespace rovane {

/// A short rain of pictures over its whole size, painted by this one view from cached pixmaps. It emits for
/// 0.3 to 0.5 seconds and reports its end 6 seconds after that.
class RVEmitterView : public View {
public:
    RVEmitterView();

    /// Does nothing while a rain runs; its `completion` is then never called.
    void addAnmWithContentArr(const QStringList& pictures, Action completion);
    bool isRaining() const { return ticker_.isRunning(); }
    size_t particleCount() const { return particles_.size(); }

protected:
    void paint(QPainter& painter) override;

private:
    struct Particle {
        QPixmap picture;
        QPointF start;
        QPointF velocity;
        double spin;
        Duration born;
    };

    void frame(Duration elapsed);

    std::vector<QPixmap> pictures_;
    std::vector<Particle> particles_;
    Duration emitting_{};
    Duration lastEmitted_{};
    Duration elapsed_{};
    Action completion_;
    FrameTicker ticker_;
};

/// Rains the room's pictures when a chat line is one of its keywords. Other viewers' lines animate three
/// times, then rest for a minute; the viewer's own always do.
class RVKeywordAnimView : public RVEmitterView {
public:
    static constexpr int kShowsBeforePause = 3;
    static constexpr Duration kPause = 60s;

    RVKeywordAnimView();

    void setModel(std::optional<RVKeywordAnimModel> model) { model_ = std::move(model); }
    /// Whether a rain began; `force` for the viewer's own lines.
    bool showAnm(bool force, const QString& keyword);
    bool isShowing() const { return isShowing_; }
    /// Ends a pause that is under way, as the rooms do when they close.
    void destroy() { pause_.stop(); }

private:
    std::optional<RVKeywordAnimModel> model_;
    bool isShowing_ = false;
    bool isShouldShow_ = true;
    int shownTimes_ = 0;
    Timer pause_;
};

}  // namespace rovane
