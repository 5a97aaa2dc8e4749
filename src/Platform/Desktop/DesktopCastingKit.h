#pragma once

#include "Platform/CastingKit.h"

#include <QPointer>

#include <vector>

namespace rovane {

/// The desktop has no TV to cast to: it finds one pretend receiver, and the person, or a test, says on
/// labelled sheets what the receiver does. Nothing is reported that nobody picked.
class DesktopCastingKit : public CastingKit {
public:
    static constexpr auto kReceiver = "客厅的电视";
    /// The pretend receiver's volume, in percent.
    static constexpr int kVolume = 50;

    void play(const QString& address, Duration start, CastLink& link) override;

    struct HandedCast {
        QString address;
        Duration start;
    };
    const std::vector<HandedCast>& handed() const { return handed_; }

private:
    static void offerPlayback(Duration start, QPointer<CastLink> link);

    std::vector<HandedCast> handed_;
};

}  // namespace rovane
