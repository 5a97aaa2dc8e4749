#include "Message/Model/RVPrivateLetter.h"

#include <QJsonObject>

namespace rovane {
namespace {

constexpr auto kToday = "今天";
constexpr auto kYesterday = "昨天";
constexpr auto kDayFormat = "yyyy/MM/dd";

/// The moment that a day text stands for; the platform's texts are today, yesterday or a date.
QDateTime momentOf(const QString& day, const QDateTime& now) {
    if (day == kToday)
        return now;
    if (day == kYesterday)
        return now.addDays(-1);
    return QDate::fromString(day, kDayFormat).startOfDay();
}

}  // namespace

RVPrivateLetter RVPrivateLetter::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeInteger(),
        .uid = json["uid"].safeInteger(),
        .type = json["type"].safeInteger(),
        .pid = json["pid"].safeInteger(),
        .title = json["title"].safeString(),
        .dateline = json["dateline"].safeString(),
        .avatar = json["avatar"].safeString(),
        .nickname = json["nickname"].safeString(),
        .time = json["time"].safeString(),
        .readtype = json["readtype"].safeInteger(),
        .refuse = json["refuse"].safeBool(),
        .official = json["official"].safeBool(),
        .hasAttachment = json["hasAttachment"].safeBool(),
        .getAttachment = json["getAttachment"].safeBool(),
    };
}

RVAttachmentDetail RVAttachmentDetail::fromJson(const Json& json) {
    return {
        .img = json["img"].safeString(), .cnt = json["cnt"].safeInteger(), .name = json["name"].safeString()};
}

RVAttachmentModel RVAttachmentModel::fromJson(const Json& json) {
    RVAttachmentModel model{.ID = json["id"].safeInteger()};
    // An item that is no object would show as an empty tile.
    for (const Json& item : json["list"].safeArray()) {
        if (item.isObject())
            model.list.push_back(RVAttachmentDetail::fromJson(item));
    }
    return model;
}

RVPrivateLetterDetail RVPrivateLetterDetail::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeInteger(),
        .uid = json["uid"].safeInteger(),
        .touid = json["touid"].safeInteger(),
        .type = json["type"].safeInteger(),
        .pid = json["pid"].safeInteger(),
        .title = json["title"].safeString(),
        .dateline = json["dateline"].safeString(),
        .avatar = json["avatar"].safeString(),
        .nickname = json["nickname"].safeString(),
        .content = json["content"].safeString(),
        .attachment = json["attachment"].isObject()
                          ? std::optional(RVAttachmentModel::fromJson(json["attachment"]))
                          : std::nullopt,
    };
}

QStringList sortArrWithTime(QStringList days, const QDateTime& now) {
    std::ranges::stable_sort(days, [&now](const QString& first, const QString& second) {
        return momentOf(first, now) > momentOf(second, now);
    });
    return days;
}

std::vector<RVPrivateLetter> lettersOfReply(const Json& reply, const QDateTime& now) {
    const Json days = reply["data"]["list"];
    std::vector<RVPrivateLetter> letters;
    for (const QString& day : sortArrWithTime(days.safeDict().keys(), now)) {
        for (const Json& item : days[day].safeArray()) {
            RVPrivateLetter letter = RVPrivateLetter::fromJson(item);
            letter.time = day;
            letters.push_back(std::move(letter));
        }
    }
    return letters;
}

}  // namespace rovane
