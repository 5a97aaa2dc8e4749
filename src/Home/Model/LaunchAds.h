#pragma once

#include "Platform/Owner.h"
#include "Platform/Scope.h"
#include "Records/Json.h"

#include <QDateTime>
#include <QSize>

#include <optional>
#include <vector>

struct sqlite3;

namespace rovane {

/// One launch ad, as listed by the server and kept on the device.
struct ADModel {
    QString ID;
    /// Picture addresses by screen size, such as "mobile375x667".
    QJsonObject pic;
    QString startTime;
    QString endTime;
    /// How often this device may show the ad; 0 for no limit.
    qint64 showTimes = 0;
    /// How often this device has picked it.
    qint64 hasShowTimes = 0;
    /// A web address or a jump code.
    QString url;
    QString title;
    qint64 jumpType = 0;

    static ADModel fromJson(const Json& json);

    /// The picture for a screen of `points`, else any of the ad's pictures.
    QString getADURL(QSize points) const;
    bool isValid(const QDateTime& now) const;
    bool isTimeNotStarted(const QDateTime& now) const;
};

/// Keeps the launch ads in a database file of their own. Each launch fetches the list for the next one
/// and brings new ads' pictures into the image cache, so that a pick can be shown from the cache at once.
class ADManager : public Service<ADManager> {
public:
    static constexpr auto kTable = "rv_lanuch_ads_v1";

    ADManager();
    ~ADManager();
    Q_DISABLE_COPY_MOVE(ADManager)

    void loadAD(QSize screenPoints);
    /// Drops the ads that may no longer be shown, picks one of the rest and counts the pick.
    std::optional<ADModel> checkHaveAdShow();
    std::vector<ADModel> storedAds() const;

private:
    void update(const Json& reply, QSize screenPoints);
    bool exists(const QString& id) const;
    void insert(const ADModel& ad);
    void remove(const QString& id);
    void writeCount(const ADModel& ad);
    bool run(const QString& statement, const QVariantList& values = {}) const;

    sqlite3* database_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace rovane

namespace rovane {

/// An activity that the root screen may promote in a popup at launch.
struct AppActive {
    QString ID;
    QString pic;
    QString title;
    /// "1" a web page, "2" a live room.
    QString jumpType;
    QString urlName;
    /// The page's address, or the room's id.
    QString url;
    /// Minutes before the same activity shows again.
    QString appInterval;
    QString startTime;
    QString endTime;

    static AppActive fromJson(const Json& json);
    /// Its fields under the server's names, as the record of its showing keeps them.
    QJsonObject toJson() const;
    bool isValid(const QDateTime& now) const;
};

/// Whether the activity may show now, after the record of the last showing; and the record of showing it.
bool mayShowActive(const AppActive& active, const QDateTime& now);
void rememberShownActive(const AppActive& active, const QDateTime& now);

}  // namespace rovane
