#pragma once

#include <QMap>
#include <QString>

/// Analytics events, and the timing of a room's playback.
namespace rovane::RVStatTool {

using Parameters = QMap<QString, QString>;

void trackEvent(const QString& name, const QString& label = {}, const Parameters& parameters = {});
void trackPageBegin(const QString& name);
void trackPageEnd(const QString& name);

/// Starts the timing of a room's first picture.
void liveViewDidLoadSet();
/// These two report nothing more once the first picture has been reported.
void trackPrepareDuration();
void trackFirstFrameDuration();

/// The start and the end of a stall.
void liveLoadingTimeSet();
void trackLoadingDuration();

void liveStartEvent(const QString& name, const QString& label = {}, const Parameters& parameters = {});
/// Adds the time since `liveStartEvent`.
void liveSuccessEvent(const QString& name, const QString& label = {}, Parameters parameters = {});

}  // namespace rovane::RVStatTool
