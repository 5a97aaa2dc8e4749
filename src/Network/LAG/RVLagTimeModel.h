#pragma once

namespace rovane {

/// The timing of one play, in seconds since 1970. A duration too long to be true reads as 0.
struct RVLagTimeModel {
    double playerRecived = 0;
    double videoPrepared = 0;
    double videoLoadBegan = 0;
    double videoLoadFinish = 0;
    double lastVideoLoad = 0;
    double talkTime = 0;
    bool bFirstLoad = true;

    static double getCurrentTime();

    void resetData();
    /// Each of these three also notes that the moment has come.
    double videoPreparedUseTime();
    double videoLoadUseTime();
    double silenceTimeInterval();
    double lastVideoLoadInterval() const;
};

}  // namespace rovane
