#pragma once

#include "sandbox/Http.h"

#include <QSet>

#include <deque>
#include <functional>

namespace sandbox {

inline constexpr int kEntertainmentGame = 65;
inline constexpr int kFeaturedGame = 126;
/// The avatar name of an account that still has the default avatar.
inline constexpr auto kDefaultAvatarName = "0000000000";

struct WatchRecord {
    int id;
    int roomId;
    qint64 time;
};

/// A guard that an account holds in a room.
struct RoomGuard {
    int level = 0;
    qint64 createTime = 0;
    qint64 endTime = 0;
};

struct Account {
    int uid = 0;
    QString account;
    QString password;
    QString nickname;
    QString mobile;
    QString countryCode = "86";
    QString email;
    /// The last part of the avatar's file name.
    QString avatarName = "0";
    int gender = 0;
    /// Free nickname changes left.
    int nameChances = 0;
    /// Set for an account made by a social sign-in: "qq:" and the platform's id of the person.
    QString socialId;
    qint64 gold = 0;
    qint64 coin = 0;
    int tier = 1;
    int tierLevel = 1;
    int level = 1;
    bool trusted = true;
    /// Large spending is held back for a safety check until the account has passed one.
    bool spendingVerified = false;
    /// The ids of rooms, in the order of following.
    QList<int> follows;
    QSet<int> reminders;
    /// The newest first.
    std::deque<WatchRecord> watched;
    /// By room id.
    QHash<int, RoomGuard> guards;
    /// Experience within the level; below 0, two fifths of the way to the next one.
    int experience = -1;
    /// The tasks whose rewards were claimed.
    QSet<int> claimedTasks;
    /// The shares that the client reported.
    int shares = 0;
    /// The slot machine's chances: those left, those earned in the series, and the seconds to the next.
    int lotteryChances = 1;
    int lotteryEarned = 1;
    int lotteryWait = 600;
    bool isAnchor = false;
    /// What the anchor application's status says: -1 not applied, 0 in review, 1 and 3 may go live,
    /// 2 refused.
    int applyStatus = -1;
    /// 2 for an anchor who passed, 1 for one on trial; the status check brings it up to date.
    int applyLevel = 1;
    /// An anchor's own room.
    int roomId = 0;
    /// Whether the large picture of the avatar, the cover of the anchor's room, exists.
    bool hasCover = true;
};

struct Game {
    int id;
    QString name;
    QString emoji;
};

struct Room {
    enum Status { Warned = -1, Away = 0, Live = 4 };

    int id = 0;
    int anchorUid = 0;
    QString nickname;
    QString title;
    int gameId = 0;
    bool portrait = false;
    Status status = Live;
    /// 1 is a woman, 2 a man.
    int gender = 2;
    /// The made-up crowd of the demo; the viewers on the sandbox's own chat come on top (`ChatServer`).
    int online = 0;
    int follows = 0;
    int level = 1;
    QString location;
    QString notice;
    QString fansTitle;
    bool fireworks = true;
    QSet<int> managers;
    /// How many recorded broadcasts the anchor has.
    int recordings = 6;

    QString videoId() const { return QString("%1_live").arg(id); }
    /// The made-up crowd while the anchor is on air; nobody stays to watch an empty room.
    int crowd() const { return status == Live ? online : 0; }
};

/// Everything that the platform knows. Deques, so that references stay good when more is added.
class World {
public:
    /// Lets a part of the sandbox add its own fields to a room's JSON.
    using Decorator = std::function<void(const Room&, QJsonObject&)>;

    /// Begins with the demo data.
    World();

    std::deque<Account> accounts;
    std::deque<Game> games;
    std::deque<Room> rooms;
    /// Uploaded avatars, by their path.
    QHash<QString, QByteArray> uploads;
    QString baseUrl;
    /// When the world began; the dates of its activities and letters follow it.
    QDateTime started;
    /// What the app status tells this version: whether the store is reviewing it.
    bool isReviewed = false;
    /// The ads shown at launch and the activities of the launch popup, as the server lists them.
    QJsonArray launchAds;
    QJsonArray appActives;

    Account* findAccount(int uid);
    /// By account name, phone number or e-mail address.
    Account* findAccount(const QString& name);
    Account& addAccount(Account account);
    /// These refuse the request when there is no such room or game.
    Room& room(int id);
    Room& roomOfAnchor(int anchorUid);
    const Game& game(int id) const;

    /// Opens a session. The reply carries the user with the token, and the session's cookie.
    Response signIn(const Account& account);
    void signOut(const Request& request);
    void endAllSessions();
    /// Keeps the sessions in that file, and takes up those that it holds, so that a sandbox started again
    /// still knows who had signed in. Sessions of accounts that the new world lacks stay ended.
    void keepSessionsIn(const QString& path);
    /// By the request's "sid", or without one by its cookie. Null for a guest; a wrong token is refused.
    Account* visitor(const Request& request);
    /// The same, but a guest is refused too.
    Account& user(const Request& request);

    /// What a level takes to pass.
    static int experienceOfLevel(int level) { return 200 * level; }
    /// The account's experience within its level, as the client is told it.
    static int experienceOf(const Account& account) {
        return account.experience < 0 ? experienceOfLevel(account.level) * 2 / 5 : account.experience;
    }

    QString avatarPath(int uid, const QString& name = "0") const;
    QString avatarUrl(int uid, const QString& name = "0") const {
        return baseUrl + '/' + avatarPath(uid, name);
    }
    QString coverUrl(int seed) const { return QString("%1/pictures/cover/%2.jpg").arg(baseUrl).arg(seed); }
    /// A transparent picture of an emoji.
    QString iconUrl(const QString& emoji) const;

    QJsonObject userJson(const Account& account) const;
    static QJsonObject richJson(const Account& account);
    static QJsonObject siteLevelJson(const Account& account);
    /// A room as lists show it, and as its information describes it.
    QJsonObject itemJson(const Room& room) const;
    QJsonObject infoJson(const Room& room) const;
    void decorateItems(Decorator decorator) { itemDecorators_.push_back(std::move(decorator)); }
    void decorateInfos(Decorator decorator) { infoDecorators_.push_back(std::move(decorator)); }

private:
    void saveSessions() const;

    /// By the digest of the token, which is all that the file keeps of it.
    QHash<QByteArray, int> sessions_;
    QString sessionsFile_;
    std::vector<Decorator> itemDecorators_;
    std::vector<Decorator> infoDecorators_;
};

}  // namespace sandbox
