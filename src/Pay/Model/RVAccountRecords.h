#pragma once

#include "Records/Json.h"

#include <QDateTime>

namespace rovane {

/// How a record's time is written: a local time of the device's time zone.
inline constexpr auto kRecordTimeFormat = "yyyy-MM-dd HH:mm:ss";

/// One purchase of gold.
struct RVRechargeLogModel {
    enum Status { QueryFailed = -1, Failed = 0, NotDelivered = 1, Succeeded = 2 };

    qint64 amount = 0;
    qint64 channel = 0;
    QString dateline;
    QString uid;
    QString orderId;
    QString tradeNo;
    QString note;
    QString totalFee;
    qint64 status = 0;

    /// The day it is listed under, or nothing when its time cannot be read.
    QString stringYearMonthDay() const;
    QDateTime time() const;

    static RVRechargeLogModel fromJson(const Json& json);
};

/// One sending of gifts.
struct RVGiftUseLogModel {
    qint64 count = 0;
    QString dateline;
    /// Null when the server sends none.
    std::optional<QString> name;
    QString nickname;
    QString orderid;
    qint64 uid = 0;

    QString stringYearMonthDay() const;
    QDateTime time() const;

    static RVGiftUseLogModel fromJson(const Json& json);
};

/// One bet on a room quiz.
struct RVGuessListModel {
    enum Status { Waiting = 1, Settled = 2, Void = 3 };

    QString ID;
    QString amount;
    QString nickname;
    QString question;
    QString statusStr;
    QString roomId;
    QString guessId;
    /// Of a settled bet: 0 or more won, less lost.
    qint64 income = 0;
    qint64 status = 0;
    /// In Unix seconds.
    qint64 updateTime = 0;

    QString stringYearMonthDay() const;

    static RVGuessListModel fromJson(const Json& json);
};

/// The records of one day, as indices into the list that holds them.
struct RecordDay {
    QString day;
    std::vector<int> rows;
};

/// Days in the order in which they first occur; within a day the records keep their order, or run newest
/// first when `byTime` gives their times. Records without a day are left out: they cannot be placed.
template <class Record>
std::vector<RecordDay> recordDays(const std::vector<Record>& records,
                                  std::function<QDateTime(const Record&)> byTime = {}) {
    std::vector<RecordDay> days;
    for (int index = 0; index < int(records.size()); ++index) {
        const QString day = records[index].stringYearMonthDay();
        if (day.isEmpty())
            continue;
        auto found = std::ranges::find(days, day, &RecordDay::day);
        if (found == days.end())
            found = days.insert(days.end(), RecordDay{day, {}});
        found->rows.push_back(index);
    }
    if (byTime) {
        for (RecordDay& day : days)
            std::ranges::stable_sort(day.rows, std::greater<>(),
                                     [&](int row) { return byTime(records[row]); });
    }
    return days;
}

}  // namespace rovane
