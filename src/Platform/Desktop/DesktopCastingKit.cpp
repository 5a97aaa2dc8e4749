#include "Platform/Desktop/DesktopCastingKit.h"

#include "Platform/Desktop/StandInSheet.h"

namespace rovane {
namespace {

/// Runs `report` on the link unless its owner has gone meanwhile.
Action toLink(QPointer<CastLink> link, std::function<void(CastLink&)> report) {
    return [link, report = std::move(report)] {
        if (link)
            report(*link);
    };
}

}  // namespace

void DesktopCastingKit::play(const QString& address, Duration start, CastLink& link) {
    handed_.push_back({address, start});
    const QPointer<CastLink> held(&link);
    const auto connect = [start, held] {
        if (!held)
            return;
        emit held->connected(kReceiver);
        offerPlayback(start, held);
    };
    showStandInSheet(
        "投屏 · 找到 1 台电视",
        {{kReceiver, connect}, {"连接失败", toLink(held, [](CastLink& to) { emit to.failed("连接失败"); })}},
        toLink(held, [](CastLink& to) { emit to.connectionCancelled(); }));
}

void DesktopCastingKit::offerPlayback(Duration start, QPointer<CastLink> link) {
    const auto plays = [start](CastLink& to) {
        emit to.playStateChanged(CastLink::PlayState::Playing);
        emit to.progressChanged(start, Duration::zero());
        emit to.volumeChanged(kVolume);
    };
    const QString title = QString("投屏到%1 · 从第 %2 秒播放")
                              .arg(kReceiver)
                              .arg(std::chrono::duration_cast<std::chrono::seconds>(start).count());
    showStandInSheet(title,
                     {{"电视开始播放", toLink(link, plays)},
                      {"播放失败", toLink(link, [](CastLink& to) { emit to.failed("播放失败"); })}},
                     toLink(link, [](CastLink& to) { emit to.disconnected(); }));
}

}  // namespace rovane
