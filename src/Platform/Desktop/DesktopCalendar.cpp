#include "Platform/Desktop/DesktopCalendar.h"

#include "Platform/DataFolder.h"
#include "Platform/Desktop/StandInSheet.h"
#include "Ui/Style.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace rovane {
namespace {

QJsonObject toJson(const CalendarEvent& event) {
    QJsonArray alarms;
    for (const int offset : event.alarmOffsets)
        alarms.append(offset);
    return {{"identifier", event.identifier},
            {"title", event.title},
            {"location", event.location},
            {"start", event.start.toSecsSinceEpoch()},
            {"end", event.end.toSecsSinceEpoch()},
            {"allDay", event.allDay},
            {"alarms", alarms}};
}

CalendarEvent eventOf(const QJsonObject& json) {
    CalendarEvent event{
        .identifier = json["identifier"].toString(),
        .title = json["title"].toString(),
        .location = json["location"].toString(),
        .start = QDateTime::fromSecsSinceEpoch(json["start"].toInteger()),
        .end = QDateTime::fromSecsSinceEpoch(json["end"].toInteger()),
        .allDay = json["allDay"].toBool(),
    };
    for (const QJsonValue offset : json["alarms"].toArray())
        event.alarmOffsets.push_back(offset.toInt());
    return event;
}

}  // namespace

DesktopCalendar::DesktopCalendar() : path_(DataFolder::shared().file("calendar.json")) {
    load();
}

void DesktopCalendar::requestAccess(std::function<void(bool granted)> answered) {
    // The answer never comes before the call returns, as on a phone.
    if (access_) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [answered, granted = *access_] { answered(granted); },
            Qt::QueuedConnection);
        return;
    }
    const auto decide = [this, answered](bool granted) {
        return [this, answered, granted] {
            setAccess(granted);
            answered(granted);
        };
    };
    showStandInSheet("日历", {{"允许访问日历", decide(true)}, {"不允许", decide(false), Colors::warning}},
                     [answered] { answered(false); });
}

std::vector<CalendarEvent> DesktopCalendar::eventsBetween(const QDateTime& from, const QDateTime& to) const {
    std::vector<CalendarEvent> found;
    std::ranges::copy_if(events_, std::back_inserter(found),
                         [&](const CalendarEvent& event) { return event.start <= to && event.end >= from; });
    return found;
}

bool DesktopCalendar::save(CalendarEvent& event) {
    if (!event.start.isValid() || event.end < event.start)
        return false;
    event.identifier = QUuid::createUuid().toString(QUuid::Id128);
    events_.push_back(event);
    store();
    return true;
}

bool DesktopCalendar::remove(const QString& identifier) {
    if (std::erase_if(events_, [&](const CalendarEvent& event) { return event.identifier == identifier; }) ==
        0)
        return false;
    store();
    return true;
}

void DesktopCalendar::setAccess(bool granted) {
    access_ = granted;
    store();
}

void DesktopCalendar::load() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    if (saved["access"].isBool())
        access_ = saved["access"].toBool();
    for (const QJsonValue event : saved["events"].toArray())
        events_.push_back(eventOf(event.toObject()));
}

void DesktopCalendar::store() const {
    QJsonArray events;
    for (const CalendarEvent& event : events_)
        events.append(toJson(event));
    QJsonObject saved{{"events", events}};
    if (access_)
        saved["access"] = *access_;
    QFile file(path_);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(saved).toJson(QJsonDocument::Compact));
}

}  // namespace rovane
