#include "Pay/Model/RVAccountRecords.h"

namespace rovane {
namespace {

constexpr auto kDayFormat = "yyyy-MM-dd";

QDateTime timeOf(const QString& dateline) {
    return QDateTime::fromString(dateline, kRecordTimeFormat);
}

QString dayOf(const QString& dateline) {
    const QDateTime time = timeOf(dateline);
    return time.isValid() ? time.toString(kDayFormat) : QString();
}

}  // namespace

QString RVRechargeLogModel::stringYearMonthDay() const {
    return dayOf(dateline);
}

QDateTime RVRechargeLogModel::time() const {
    return timeOf(dateline);
}

RVRechargeLogModel RVRechargeLogModel::fromJson(const Json& json) {
    return {
        .amount = json["amount"].safeInteger(),
        .channel = json["channel"].safeInteger(),
        .dateline = json["dateline"].safeString(),
        .uid = json["uid"].safeString(),
        .orderId = json["orderId"].safeString(),
        .tradeNo = json["tradeNo"].safeString(),
        .note = json["note"].safeString(),
        .totalFee = json["totalFee"].safeString(),
        .status = json["status"].safeInteger(),
    };
}

QString RVGiftUseLogModel::stringYearMonthDay() const {
    return dayOf(dateline);
}

QDateTime RVGiftUseLogModel::time() const {
    return timeOf(dateline);
}

RVGiftUseLogModel RVGiftUseLogModel::fromJson(const Json& json) {
    const Json name = json["name"];
    return {
        .count = json["count"].safeInteger(),
        .dateline = json["dateline"].safeString(),
        .name = name.isNull() ? std::nullopt : std::optional(name.safeString()),
        .nickname = json["nickname"].safeString(),
        .orderid = json["orderid"].safeString(),
        .uid = json["uid"].safeInteger(),
    };
}

QString RVGuessListModel::stringYearMonthDay() const {
    return updateTime > 0 ? QDateTime::fromSecsSinceEpoch(updateTime).toString(kDayFormat) : QString();
}

RVGuessListModel RVGuessListModel::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeString(),
        .amount = json["amount"].safeString(),
        .nickname = json["nickname"].safeString(),
        .question = json["question"].safeString(),
        .statusStr = json["statusStr"].safeString(),
        .roomId = json["roomId"].safeString(),
        .guessId = json["guessId"].safeString(),
        .income = json["income"].safeInteger(),
        .status = json["status"].safeInteger(),
        .updateTime = json["updateTime"].safeInteger(),
    };
}

}  // namespace rovane
