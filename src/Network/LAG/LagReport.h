#pragma once

#include <QString>

namespace rovane {

/// What a report of a play's quality says: who watches which room, on which line and quality, and the
/// figures of the event that the report is sent for. A play keeps one and sends it at each event, so that
/// a report carries what the ones before it learnt.
struct LagReport {
    QString videoId;
    qint64 uid = 0;
    qint64 gid = 0;
    int viewerType = 0;
    qint64 roomId = 0;
    qint64 gameId = 0;
    int videoType = 0;
    int rate = 0;
    int cdnKey = 0;
    quint32 cdnIP = 0;
    int lastCdn = 0;
    int lastRate = 0;
    quint8 currentLineIndex = 0;
    /// Milliseconds in a load report, seconds in a lag report.
    qint64 useTime = 0;
    int protocolld = 0;
    bool bFirst = false;
    qint64 lastInterval = 0;
    /// Seconds.
    qint64 silenceTime = 0;
};

}  // namespace rovane
