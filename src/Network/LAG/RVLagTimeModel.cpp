#include "Network/LAG/RVLagTimeModel.h"

#include "Platform/Clock.h"

namespace rovane {
namespace {

constexpr double kLongestLoad = 600;
constexpr double kLongestSilence = 86'400;

double secondsSince(double start, double longest) {
    const double seconds = Clock::secondsSinceEpoch() - start;
    return seconds > longest ? 0 : seconds;
}

}  // namespace

double RVLagTimeModel::getCurrentTime() {
    return Clock::secondsSinceEpoch();
}

void RVLagTimeModel::resetData() {
    bFirstLoad = true;
    videoLoadBegan = 0;
}

double RVLagTimeModel::videoPreparedUseTime() {
    videoPrepared = getCurrentTime();
    return secondsSince(playerRecived, kLongestLoad);
}

double RVLagTimeModel::videoLoadUseTime() {
    videoLoadFinish = lastVideoLoad = getCurrentTime();
    return secondsSince(videoLoadBegan, kLongestLoad);
}

double RVLagTimeModel::silenceTimeInterval() {
    return secondsSince(std::exchange(talkTime, getCurrentTime()), kLongestSilence);
}

double RVLagTimeModel::lastVideoLoadInterval() const {
    return secondsSince(lastVideoLoad, kLongestLoad);
}

}  // namespace rovane
