#pragma once

#include "Platform/Scope.h"

#include <QDateTime>

#include <functional>
#include <vector>

namespace rovane {

struct CalendarEvent {
    /// Given by the calendar when the event is saved.
    QString identifier;
    QString title;
    QString location;
    QDateTime start;
    QDateTime end;
    bool allDay = false;
    /// Alarms, in seconds from the start: -300 rings five minutes before.
    std::vector<int> alarmOffsets;
};

/// The phone's calendar: its default calendar, which the person may refuse to share.
class CalendarKit : public Service<CalendarKit> {
public:
    virtual ~CalendarKit() = default;

    /// Asks the person, the first time, whether the application may use the calendar. The answer comes
    /// later, on the main thread.
    virtual void requestAccess(std::function<void(bool granted)> answered) = 0;
    /// The events that overlap the span, in the order of saving.
    virtual std::vector<CalendarEvent> eventsBetween(const QDateTime& from, const QDateTime& to) const = 0;
    /// Fails for an event that ends before it starts. On success the event has its identifier.
    virtual bool save(CalendarEvent& event) = 0;
    virtual bool remove(const QString& identifier) = 0;
};

}  // namespace rovane
