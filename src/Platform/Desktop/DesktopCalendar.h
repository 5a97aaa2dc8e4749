#pragma once

#include "Platform/CalendarKit.h"

#include <optional>

namespace rovane {

/// A calendar of its own, kept in the data folder. The first request for access asks the person through
/// a sheet, and the answer stands until the settings change it.
class DesktopCalendar : public CalendarKit {
public:
    DesktopCalendar();

    void requestAccess(std::function<void(bool granted)> answered) override;
    std::vector<CalendarEvent> eventsBetween(const QDateTime& from, const QDateTime& to) const override;
    bool save(CalendarEvent& event) override;
    bool remove(const QString& identifier) override;

    /// What the system settings page sets.
    void setAccess(bool granted);

private:
    void load();
    void store() const;

    QString path_;
    std::optional<bool> access_;
    std::vector<CalendarEvent> events_;
};

}  // namespace rovane
