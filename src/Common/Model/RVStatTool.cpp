#include "Common/Model/RVStatTool.h"

#include "Platform/AnalyticsKit.h"
#include "Platform/Clock.h"

namespace rovane::RVStatTool {
namespace {

constexpr Duration kLongestFirstLoad = 60s;
constexpr Duration kLongestStall = 600s;

struct LiveTiming : Service<LiveTiming> {
    std::optional<Duration> viewLoaded;
    std::optional<Duration> stallBegan;
    Duration liveStarted{};
};

QString millisecondsSince(Duration start) {
    return QString::number((Clock::uptime() - start).count());
}

void trackDuration(const QString& name, std::optional<Duration> start, Duration longest) {
    if (start && Clock::uptime() - *start < longest)
        trackEvent(name, {}, {{"duration", millisecondsSince(*start)}});
}

}  // namespace

void trackEvent(const QString& name, const QString& label, const Parameters& parameters) {
    AnalyticsKit::shared().report({name, label, parameters});
}

void trackPageBegin(const QString& name) {
    AnalyticsKit::shared().beginPage(name);
}

void trackPageEnd(const QString& name) {
    AnalyticsKit::shared().endPage(name);
}

void liveViewDidLoadSet() {
    LiveTiming::shared().viewLoaded = Clock::uptime();
}

void trackPrepareDuration() {
    trackDuration("live_ijk_prepare_time", LiveTiming::shared().viewLoaded, kLongestFirstLoad);
}

void trackFirstFrameDuration() {
    trackDuration("live_ijk_show_first_frame", std::exchange(LiveTiming::shared().viewLoaded, std::nullopt),
                  kLongestFirstLoad);
}

void liveLoadingTimeSet() {
    LiveTiming::shared().stallBegan = Clock::uptime();
}

void trackLoadingDuration() {
    trackDuration("live_ijk_buffer_time", LiveTiming::shared().stallBegan, kLongestStall);
}

void liveStartEvent(const QString& name, const QString& label, const Parameters& parameters) {
    LiveTiming::shared().liveStarted = Clock::uptime();
    trackEvent(name, label, parameters);
}

void liveSuccessEvent(const QString& name, const QString& label, Parameters parameters) {
    parameters["duration"] = millisecondsSince(LiveTiming::shared().liveStarted);
    trackEvent(name, label, parameters);
}

}  // namespace rovane::RVStatTool
