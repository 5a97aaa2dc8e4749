#include "Home/Model/LaunchAds.h"

#include "App/State/RVSettings.h"
#include "Common/Model/ImageLoader.h"
#include "Home/Model/HomeTool.h"
#include "Platform/Clock.h"
#include "Platform/DataFolder.h"
#include "Platform/Random.h"

#include <QJsonDocument>

#include <sqlite3.h>

namespace rovane {
namespace {

constexpr auto kTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr auto kColumns = "ID, pic, startTime, endTime, showTimes, hasShowTimes, url, title, jumpType";

/// Nothing for a missing or unreadable time.
std::optional<QDateTime> timeOf(const QString& text) {
    QDateTime time = QDateTime::fromString(text, kTimeFormat);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

void bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        sqlite3_bind_int64(statement, index, value.toLongLong());
    else
        sqlite3_bind_text(statement, index, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

QString textAt(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

}  // namespace

ADModel ADModel::fromJson(const Json& json) {
    return {.ID = json["id"].safeString(),
            .pic = json["pic"].safeDict(),
            .startTime = json["startTime"].safeString(),
            .endTime = json["endTime"].safeString(),
            .showTimes = json["showTimes"].safeInteger(),
            .url = json["url"].safeString(),
            .title = json["title"].safeString(),
            .jumpType = json["jumpType"].safeInteger()};
}

QString ADModel::getADURL(QSize points) const {
    const QString forScreen =
        pic.value(QString("mobile%1x%2").arg(points.width()).arg(points.height())).toString();
    if (!forScreen.isEmpty())
        return forScreen;
    for (const QJsonValue& other : pic) {
        if (!other.toString().isEmpty())
            return other.toString();
    }
    return {};
}

bool ADModel::isValid(const QDateTime& now) const {
    const std::optional<QDateTime> end = timeOf(endTime);
    if (!end || now > *end)
        return false;
    if (showTimes != 0 && hasShowTimes > showTimes)
        return false;
    return !isTimeNotStarted(now);
}

bool ADModel::isTimeNotStarted(const QDateTime& now) const {
    const std::optional<QDateTime> start = timeOf(startTime);
    return start && *start > now;
}

ADManager::ADManager() {
    const QString path = DataFolder::shared().file("LaunchAds.db");
    if (sqlite3_open(path.toUtf8(), &database_) != SQLITE_OK) {
        sqlite3_close(database_);
        sqlite3_open(":memory:", &database_);
    }
    run(QString("CREATE TABLE IF NOT EXISTS %1 (ID TEXT PRIMARY KEY, pic TEXT, startTime TEXT, endTime TEXT, "
                "showTimes INTEGER, hasShowTimes INTEGER, url TEXT, title TEXT, jumpType INTEGER)")
            .arg(kTable));
}

ADManager::~ADManager() {
    sqlite3_close(database_);
}

void ADManager::loadAD(QSize screenPoints) {
    HomeTool::loadAppAD({.owner = &lifetime_, .success = [this, screenPoints](const Json& reply) {
                             update(reply, screenPoints);
                         }});
}

void ADManager::update(const Json& reply, QSize screenPoints) {
    const std::vector<ADModel> listed = listOf<ADModel>(reply["data"]);
    for (const ADModel& stored : storedAds()) {
        if (std::ranges::none_of(listed, [&](const ADModel& ad) { return ad.ID == stored.ID; }))
            remove(stored.ID);
    }
    for (const ADModel& ad : listed) {
        if (exists(ad.ID))
            continue;
        insert(ad);
        ImageLoader::shared().prefetch(ad.getADURL(screenPoints));
    }
}

std::optional<ADModel> ADManager::checkHaveAdShow() {
    const QDateTime now = Clock::now();
    for (const ADModel& ad : storedAds()) {
        if (!ad.isValid(now))
            remove(ad.ID);
    }
    std::vector<ADModel> candidates = storedAds();
    std::erase_if(candidates, [&](const ADModel& ad) { return ad.isTimeNotStarted(now); });
    if (candidates.empty())
        return std::nullopt;
    ADModel picked = candidates[Random::below(static_cast<int>(candidates.size()))];
    ++picked.hasShowTimes;
    writeCount(picked);
    return picked;
}

std::vector<ADModel> ADManager::storedAds() const {
    std::vector<ADModel> ads;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_, QString("SELECT %1 FROM %2").arg(kColumns, kTable).toUtf8(), -1,
                           &statement, nullptr) != SQLITE_OK)
        return ads;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ads.push_back({.ID = textAt(statement, 0),
                       .pic = QJsonDocument::fromJson(textAt(statement, 1).toUtf8()).object(),
                       .startTime = textAt(statement, 2),
                       .endTime = textAt(statement, 3),
                       .showTimes = sqlite3_column_int64(statement, 4),
                       .hasShowTimes = sqlite3_column_int64(statement, 5),
                       .url = textAt(statement, 6),
                       .title = textAt(statement, 7),
                       .jumpType = sqlite3_column_int64(statement, 8)});
    }
    sqlite3_finalize(statement);
    return ads;
}

bool ADManager::exists(const QString& id) const {
    return std::ranges::any_of(storedAds(), [&id](const ADModel& ad) { return ad.ID == id; });
}

void ADManager::insert(const ADModel& ad) {
    // A new row starts uncounted, whatever the server says.
    run(QString("INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?)").arg(kTable, kColumns),
        {ad.ID, QString::fromUtf8(QJsonDocument(ad.pic).toJson(QJsonDocument::Compact)), ad.startTime,
         ad.endTime, ad.showTimes, ad.url, ad.title, ad.jumpType});
}

void ADManager::remove(const QString& id) {
    run(QString("DELETE FROM %1 WHERE ID = ?").arg(kTable), {id});
}

void ADManager::writeCount(const ADModel& ad) {
    run(QString("UPDATE %1 SET hasShowTimes = ? WHERE ID = ?").arg(kTable), {ad.hasShowTimes, ad.ID});
}

bool ADManager::run(const QString& statement, const QVariantList& values) const {
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(database_, statement.toUtf8(), -1, &prepared, nullptr) != SQLITE_OK)
        return false;
    for (int index = 0; index < values.size(); ++index)
        bind(prepared, index + 1, values[index]);
    const bool done = sqlite3_step(prepared) == SQLITE_DONE;
    sqlite3_finalize(prepared);
    return done;
}

}  // namespace rovane

namespace rovane {
namespace {

/// The activity shown last, with when it was shown.
const DeviceSetting<QJsonObject> kShownActive{"app_active_id"};
constexpr auto kShownAt = "pre_show";
constexpr std::array kActiveKeys{"id",  "pic",         "title",     "jumpType", "urlName",
                                 "url", "appInterval", "startTime", "endTime"};

}  // namespace

AppActive AppActive::fromJson(const Json& json) {
    return {.ID = json["id"].safeString(),
            .pic = json["pic"].safeString(),
            .title = json["title"].safeString(),
            .jumpType = json["jumpType"].safeString(),
            .urlName = json["urlName"].safeString(),
            .url = json["url"].safeString(),
            .appInterval = json["appInterval"].safeString(),
            .startTime = json["startTime"].safeString(),
            .endTime = json["endTime"].safeString()};
}

QJsonObject AppActive::toJson() const {
    const std::array values{ID, pic, title, jumpType, urlName, url, appInterval, startTime, endTime};
    QJsonObject json;
    for (size_t index = 0; index < values.size(); ++index) {
        if (!values[index].isEmpty())
            json[kActiveKeys[index]] = values[index];
    }
    return json;
}

bool AppActive::isValid(const QDateTime& now) const {
    const std::optional<QDateTime> start = timeOf(startTime);
    const std::optional<QDateTime> end = timeOf(endTime);
    return start && end && now > *start && now < *end;
}

bool mayShowActive(const AppActive& active, const QDateTime& now) {
    const Json shown = RVSettings::shared().value(kShownActive);
    const QString shownId = shown["id"].safeString();
    if (shownId.trimmed().isEmpty() || shownId != active.ID)
        return true;
    const std::optional<QDateTime> shownAt = timeOf(shown[kShownAt].safeString());
    const qint64 interval = shown["appInterval"].safeInteger() * 60;
    return !shownAt || shownAt->secsTo(now) > interval;
}

void rememberShownActive(const AppActive& active, const QDateTime& now) {
    QJsonObject record = active.toJson();
    record[kShownAt] = now.toString(kTimeFormat);
    RVSettings::shared().setValue(kShownActive, record);
}

}  // namespace rovane
