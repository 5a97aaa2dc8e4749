#include "Home/Model/RVReverseProgramModel.h"

#include "App/State/RVSettings.h"
#include "Common/Model/Prompter.h"
#include "Home/Model/HomeTool.h"
#include "Platform/CalendarKit.h"
#include "Platform/SystemOpener.h"

namespace rovane {
namespace {

/// The ids of the programmes reserved, in the order of reserving.
const DefaultsSetting<QStringList> kReserved{"reverseProgrameArray"};
constexpr int kAlarmOffset = -300;

std::optional<CalendarEvent> eventOf(const RVReverseProgramModel& program) {
    const QString title = RVProgramReverseManager::eventTitle(program);
    for (const CalendarEvent& event : CalendarKit::shared().eventsBetween(program.start(), program.end())) {
        if (event.title == title)
            return event;
    }
    return std::nullopt;
}

void showCalendarAlert() {
    Prompter::shared().showAlert("暂时无法打开日历", "请到\"系统设置-通知-洛凡直播\"开启日历功能",
                                 {"取消", "去设置"}, [](int index) {
                                     if (index == 1)
                                         SystemOpener::shared().openSettings();
                                 });
}

/// Runs `granted` once the calendar may be used; otherwise says why not and fails.
void withAccess(Owner owner, const RVProgramReverseManager::Message& failure, Action granted) {
    CalendarKit::shared().requestAccess([owner, failure, granted](bool allowed) {
        if (!owner.isAlive())
            return;
        if (allowed)
            return granted();
        showCalendarAlert();
        failure("访问失败");
    });
}

void remember(const QString& id) {
    QStringList ids = RVProgramReverseManager::localReverseArray();
    if (!ids.contains(id)) {
        ids.append(id);
        RVProgramReverseManager::saveReverseArray(ids);
    }
}

void forget(const QString& id) {
    QStringList ids = RVProgramReverseManager::localReverseArray();
    ids.removeAll(id);
    RVProgramReverseManager::saveReverseArray(ids);
}

}  // namespace

RVReverseProgramModel RVReverseProgramModel::fromJson(const Json& json) {
    return {
        .id = json["id"].safeString(),
        .title = json["title"].safeString(),
        .desc = json["desc"].safeString(),
        .pic = json["pic"].safeString(),
        .startTime = json["startTime"].safeString(),
        .endTime = json["endTime"].safeString(),
        .subscription = json["subscription"].safeString(),
        .realSubscription = json["realSubscription"].safeString(),
        .roomId = json["roomId"].safeString(),
        .gameId = json["gameId"].safeString(),
        .status = json["status"].safeString(),
        .flag = json["flag"].safeString(),
        .weight = json["weight"].safeString(),
        .embed = json["embed"].safeString(),
        .onlyEmbed = json["onlyEmbed"].safeString(),
        .config = json["config"].safeString(),
        .showTags = json["showTags"].safeString(),
    };
}

QDateTime RVReverseProgramModel::start() const {
    return QDateTime::fromSecsSinceEpoch(integerValue(startTime));
}

QDateTime RVReverseProgramModel::end() const {
    return QDateTime::fromSecsSinceEpoch(integerValue(endTime));
}

QString RVReverseProgramModel::startText(const QDateTime& now) const {
    const QDateTime begins = start().toLocalTime();
    const QDate today = now.toLocalTime().date();
    if (begins.date() == today)
        return begins.toString("今天 HH:mm");
    return begins.toString(begins.date().year() == today.year() ? "MM-dd HH:mm" : "yyyy-MM-dd HH:mm");
}

ProgramState stateOf(const RVReverseProgramModel& program, const QDateTime& now,
                     const QStringList& reserved) {
    if (now.toSecsSinceEpoch() > integerValue(program.startTime))
        return ProgramState::Started;
    return reserved.contains(program.id) ? ProgramState::Reserved : ProgramState::Reservable;
}

int countAfter(const QString& shownCount, bool reserved) {
    const auto base = static_cast<int>(integerValue(shownCount));
    return reserved ? base + 1 : std::max(base - 1, 0);
}

namespace RVProgramReverseManager {

QStringList localReverseArray() {
    return RVSettings::shared().value(kReserved);
}

void saveReverseArray(const QStringList& ids) {
    RVSettings::shared().setValue(kReserved, ids);
}

QString eventTitle(const RVReverseProgramModel& program) {
    return QString("您预订的《%1》即将开始，快打开洛凡直播观看吧").arg(program.title);
}

void writeToCaladar(const RVReverseProgramModel& program, Owner owner, Message success, Message failure) {
    constexpr auto reserved = "预订成功，节目开始通知您";
    // A programme that is already reserved has nothing left to do, but its caller waits for an answer.
    if (localReverseArray().contains(program.id))
        return success(reserved);
    withAccess(owner, failure, [program, success, failure] {
        if (eventOf(program)) {
            remember(program.id);
            return success(reserved);
        }
        CalendarEvent event{
            .title = eventTitle(program),
            .start = program.start(),
            .end = program.end(),
            .alarmOffsets = {kAlarmOffset},
        };
        if (!CalendarKit::shared().save(event))
            return failure("预订失败");
        reportReverseToServerForId(program.id);
        remember(program.id);
        success(reserved);
    });
}

void deleteEvent(const RVReverseProgramModel& program, Owner owner, Message success, Message failure) {
    withAccess(owner, failure, [program, success, failure] {
        if (const std::optional<CalendarEvent> event = eventOf(program);
            event && !CalendarKit::shared().remove(event->identifier))
            return failure("取消预订失败");
        forget(program.id);
        success("已取消预订");
    });
}

void reportReverseToServerForId(const QString& programId) {
    HomeTool::reportProgrameReverseForId(programId, {});
}

}  // namespace RVProgramReverseManager
}  // namespace rovane
