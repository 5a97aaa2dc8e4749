#pragma once

#include "Chat/Model/RVNotiModel.h"
#include "Ui/Animation.h"
#include "Ui/View.h"

#include <deque>

namespace rovane {

/// The strip of room notices over the player. Notices wait in turn; a banner starts every 5 seconds at most
/// and takes 10 to cross. The strip paints its banners itself, on the frame clock, while any runs.
class RVNotiBrgCtnerView : public View {
public:
    static constexpr Duration kBetweenBanners = 5s;
    static constexpr Duration kCrossing = 10s;

    RVNotiBrgCtnerView();

    void addBarrage(const RVNotiModel& notice);
    /// Drops the waiting and the running banners, for a room change.
    void cleanData();
    size_t runningCount() const { return banners_.size(); }
    size_t waitingCount() const { return waiting_.size(); }
    /// The texts of the running banners, oldest first.
    QStringList runningTexts() const;

protected:
    void paint(QPainter& painter) override;

private:
    struct Banner {
        QString text;
        QPixmap picture;
        Duration startedAt;
    };

    void showCacheBrg();
    QPixmap pictureOf(const RVNotiModel& notice) const;

    std::deque<RVNotiModel> waiting_;
    std::deque<Banner> banners_;
    Timer timer_;
    FrameTicker ticker_;
};

}  // namespace rovane
