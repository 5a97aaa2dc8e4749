#pragma once

#include "Platform/Owner.h"
#include "Records/Json.h"

#include <QDateTime>

namespace rovane {

/// A scheduled broadcast that viewers can reserve.
struct RVReverseProgramModel {
    QString id;
    QString title;
    QString desc;
    QString pic;
    /// Seconds since 1970.
    QString startTime;
    QString endTime;
    /// How many have reserved it.
    QString subscription;
    QString realSubscription;
    QString roomId;
    QString gameId;
    QString status;
    QString flag;
    QString weight;
    QString embed;
    QString onlyEmbed;
    QString config;
    QString showTags;

    static RVReverseProgramModel fromJson(const Json& json);

    QDateTime start() const;
    QDateTime end() const;
    /// "今天 20:30", "06-16 20:30" in this year, else "2027-01-02 20:30".
    QString startText(const QDateTime& now) const;
};

enum class ProgramState { Reservable, Reserved, Started };

/// Started once the start is past, whatever was reserved.
ProgramState stateOf(const RVReverseProgramModel& program, const QDateTime& now, const QStringList& reserved);

/// The count that a row shows after a reservation or a cancellation; never below 0.
int countAfter(const QString& shownCount, bool reserved);

/// Reserves programmes in the phone's calendar, with an alarm five minutes before, and keeps their ids.
/// Each operation calls exactly one of its two ends, with the message to show.
namespace RVProgramReverseManager {

using Message = std::function<void(const QString& message)>;

QStringList localReverseArray();
void saveReverseArray(const QStringList& ids);
void writeToCaladar(const RVReverseProgramModel& program, Owner owner, Message success, Message failure);
void deleteEvent(const RVReverseProgramModel& program, Owner owner, Message success, Message failure);
/// Tells the server, and does not wait for its answer.
void reportReverseToServerForId(const QString& programId);
/// The title of the programme's calendar event, which is how the event is found again.
QString eventTitle(const RVReverseProgramModel& program);

}  // namespace RVProgramReverseManager
}  // namespace rovane
