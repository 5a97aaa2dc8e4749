#include "sandbox/World.h"

#include "Platform/Clock.h"
#include "sandbox/DemoData.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUuid>

namespace sandbox {
namespace {

constexpr auto kSessionCookie = "session";

template <class Items, class Field, class Value>
auto* findBy(Items& items, Field field, const Value& value) {
    const auto found = std::ranges::find(items, value, field);
    return found == items.end() ? nullptr : &*found;
}

template <class T>
T& existing(T* found, const char* message) {
    if (!found)
        throw Refusal{message};
    return *found;
}

QString tokenOf(const Request& request) {
    return request.value("sid").isEmpty() ? request.cookies.value(kSessionCookie) : request.value("sid");
}

QByteArray digestOf(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

}  // namespace

World::World() : started(rovane::Clock::now()) {
    addDemoData(*this);
}

Account* World::findAccount(int uid) {
    return findBy(accounts, &Account::uid, uid);
}

Account* World::findAccount(const QString& name) {
    for (const auto field : {&Account::account, &Account::mobile, &Account::email}) {
        if (Account* account = findBy(accounts, field, name); account && !name.isEmpty())
            return account;
    }
    return nullptr;
}

Account& World::addAccount(Account account) {
    constexpr int firstUid = 9001;
    account.uid = firstUid + static_cast<int>(accounts.size());
    return accounts.emplace_back(std::move(account));
}

Room& World::room(int id) {
    return existing(findBy(rooms, &Room::id, id), "房间不存在");
}

Room& World::roomOfAnchor(int anchorUid) {
    return existing(findBy(rooms, &Room::anchorUid, anchorUid), "主播不存在");
}

const Game& World::game(int id) const {
    return existing(findBy(games, &Game::id, id), "游戏不存在");
}

Response World::signIn(const Account& account) {
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    sessions_[digestOf(token)] = account.uid;
    saveSessions();
    QJsonObject user = userJson(account);
    user["token"] = token;
    Response response = ok(user);
    response.headers["Set-Cookie"] = QString("%1=%2; Path=/; HttpOnly").arg(kSessionCookie, token);
    return response;
}

void World::signOut(const Request& request) {
    sessions_.remove(digestOf(tokenOf(request)));
    saveSessions();
}

void World::endAllSessions() {
    sessions_.clear();
    saveSessions();
}

void World::keepSessionsIn(const QString& path) {
    sessionsFile_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    for (auto session = kept.begin(); session != kept.end(); ++session) {
        if (findAccount(session.value().toInt()))
            sessions_[session.key().toLatin1()] = session.value().toInt();
    }
}

void World::saveSessions() const {
    if (sessionsFile_.isEmpty())
        return;
    QJsonObject kept;
    for (auto session = sessions_.begin(); session != sessions_.end(); ++session)
        kept[QString::fromLatin1(session.key())] = session.value();
    QSaveFile file(sessionsFile_);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(QJsonDocument(kept).toJson(QJsonDocument::Compact)) >= 0)
        file.commit();
}

Account* World::visitor(const Request& request) {
    const QString token = tokenOf(request);
    if (token.isEmpty())
        return nullptr;
    const auto session = sessions_.constFind(digestOf(token));
    Account* account = session != sessions_.cend() ? findAccount(*session) : nullptr;
    if (!account)
        throw Refusal{"登录已失效", kSignInInvalid};
    return account;
}

Account& World::user(const Request& request) {
    Account* account = visitor(request);
    if (!account)
        throw Refusal{"请先登录", kSignInInvalid};
    return *account;
}

QString World::avatarPath(int uid, const QString& name) const {
    // The platform's default avatar, shared by every account that has not chosen one.
    if (name == kDefaultAvatarName)
        return "avatars/00/000/0_0000000000.jpg";
    const QString digest = QCryptographicHash::hash(QByteArray::number(uid), QCryptographicHash::Md5).toHex();
    return QString("avatars/%1/%2/%3_%4.jpg")
        .arg(digest.first(2), digest.sliced(2, 3), QString::number(uid), name);
}

QString World::iconUrl(const QString& emoji) const {
    return QString("%1/pictures/icon/%2.png").arg(baseUrl, emoji.toUtf8().toHex());
}

QJsonObject World::userJson(const Account& account) const {
    const int total = World::experienceOfLevel(account.level);
    const int current = experienceOf(account);
    const QJsonObject level{
        {"level", account.level}, {"current", current}, {"total", total}, {"percent", 100 * current / total}};
    return {
        {"uid", QString::number(account.uid)},
        {"account", account.account},
        {"nickname", account.nickname},
        {"avatar", avatarUrl(account.uid, account.avatarName)},
        {"gender", account.gender},
        {"bindMobile", account.mobile},
        {"bindEmail", account.email},
        {"istrust", account.trusted ? 1 : 0},
        {"isAnchor", account.isAnchor},
        {"applyLevel", account.applyLevel},
        {"roomId", account.roomId ? QString::number(account.roomId) : QString()},
        {"roomUrl", account.roomId ? QString("/%1").arg(account.roomId) : QString()},
        {"rich", richJson(account)},
        {"slevel", siteLevelJson(account)},
        {"role", QJsonObject{{"level", level}}},
    };
}

QJsonObject World::richJson(const Account& account) {
    return {{"gold", QJsonObject{{"count", account.gold}}}, {"coin", QJsonObject{{"count", account.coin}}}};
}

QJsonObject World::siteLevelJson(const Account& account) {
    const int step = 1000 * account.tier * account.tier;
    const int start = step * (account.tierLevel - 1);
    const int current = start + step * 3 / 5;
    return {{"pos", account.tier},
            {"level", account.tierLevel},
            {"type", 0},
            {"curexp", current},
            {"levelexp", start},
            {"nextexp", start + step},
            {"leftexp", start + step - current}};
}

QJsonObject World::itemJson(const Room& room) const {
    QJsonObject item{
        {"id", QString::number(room.id)},
        {"uid", QString::number(room.anchorUid)},
        {"nickname", room.nickname},
        {"avatar", avatarUrl(room.anchorUid)},
        {"gender", room.gender},
        {"title", room.title},
        {"spic", coverUrl(room.id)},
        {"bpic", coverUrl(room.id)},
        {"status", QString::number(room.status)},
        {"gameId", QString::number(room.gameId)},
        {"gameName", game(room.gameId).name},
        {"online", QString::number(room.crowd())},
        {"follows", QString::number(room.follows)},
        {"location", room.location},
        {"videoId", room.videoId()},
        {"verscr", room.portrait ? 1 : 0},
    };
    for (const Decorator& decorate : itemDecorators_)
        decorate(room, item);
    return item;
}

QJsonObject World::infoJson(const Room& room) const {
    const int levelStart = 1000 * room.level * room.level;
    const QJsonObject hots{{"level", room.level},
                           {"fight", levelStart + 700 * room.level},
                           {"nowLevelStart", levelStart},
                           {"nextLevelFight", 1000 * (room.level + 1) * (room.level + 1)}};
    QJsonObject info = itemJson(room);
    info["code"] = QString::number(room.id);
    info["url"] = QString("/%1").arg(room.id);
    info["roomNotice"] = room.notice;
    info["fansTitle"] = room.fansTitle;
    info["permission"] =
        QJsonObject{{"fans", 1}, {"replay", 1}, {"video", 1}, {"firework", room.fireworks ? 1 : 0}};
    info["anchorAttr"] = QJsonObject{{"hots", hots}};
    for (const Decorator& decorate : infoDecorators_)
        decorate(room, info);
    return info;
}

}  // namespace sandbox
