#include "sandbox/routes/Routes.h"

#include <QImage>
#include <QUuid>

namespace sandbox {
namespace {

/// The automatic check has not decided yet.
constexpr int kUndecided = 3;
constexpr qsizetype kLargestPhoto = 10 * 1024 * 1024;
constexpr int kWaitingStatus = 0;
constexpr int kPassedStatus = 1;
constexpr int kRefusedStatus = 2;

/// Categories that only an application offers, beside the channels' games; the last has no name.
const std::vector<std::pair<int, QString>>& applicationGames() {
    static const std::vector<std::pair<int, QString>> games{
        {71, "刀锋竞技"}, {72, "炉石传说"}, {73, "原野狂奔"}, {74, "3D桌球"}, {75, "英雄对决"}, {76, ""},
    };
    return games;
}

struct Applications {
    struct FaceCheck {
        int uid = 0;
        int polls = 0;
    };

    /// How many polls the automatic check answers "not yet", and whether it then passes.
    AutoCheck autoCheck;
    /// The accounts whose automatic check the platform has closed.
    QSet<int> manualOnly;
    std::map<QString, FaceCheck> faceChecks;
    int uploads = 0;
};

Room& roomFor(World& world, Account& account, int gameId) {
    if (account.roomId)
        return world.room(account.roomId);
    const int id = std::ranges::max(world.rooms, {}, &Room::id).id + 1;
    // The categories that only an application offers have no channel: such a room shows under entertainment.
    if (std::ranges::find(world.games, gameId, &Game::id) == world.games.end())
        gameId = kEntertainmentGame;
    world.rooms.push_back({.id = id,
                           .anchorUid = account.uid,
                           .nickname = account.nickname,
                           .title = account.nickname + "的直播间",
                           .gameId = gameId,
                           .status = Room::Away});
    account.roomId = id;
    return world.rooms.back();
}

/// The fields that every application carries, with the photos that this account uploaded.
void checkApplication(World& world, const Request& request, int uid) {
    for (const char* field : {"realname", "gender", "qq", "gameId", "idcardNum"})
        request.required(field);
    for (const char* photo : {"idcardFront", "idcardBg", "idcardBack"}) {
        const QString path = QUrl(request.required(photo)).path().mid(1);
        if (!world.uploads.contains(path) || !path.startsWith(QString("anchor/idcard/%1-").arg(uid)))
            throw Refusal{"请重新上传身份证照片"};
    }
}

Response upload(World& world, Applications& applications, const Request& request) {
    Account& account = world.user(request);
    const QByteArray bytes = request.files.value("file").bytes;
    if (bytes.size() > kLargestPhoto)
        throw Refusal{"图片过大"};
    if (QImage::fromData(bytes, "JPEG").isNull())
        throw Refusal{"图片格式不正确"};
    const QString path = QString("anchor/idcard/%1-%2.jpg").arg(account.uid).arg(++applications.uploads);
    world.uploads[path] = bytes;
    return ok(QJsonObject{{"file", world.baseUrl + '/' + path}});
}

Response faceApply(Sandbox& sandbox, const Request& request) {
    World& world = sandbox.world;
    Applications& applications = sandbox.part<Applications>();
    Account& account = world.user(request);
    checkApplication(world, request, account.uid);
    if (request.required("source") != "1" ||
        QByteArray::fromBase64(request.required("image").toLatin1()).isEmpty())
        throw Refusal{"活体数据无效"};
    const QString faceId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    applications.faceChecks[faceId] = {account.uid, 0};
    return ok(QJsonObject{{"faceId", faceId}});
}

Response faceDeal(Sandbox& sandbox, const Request& request) {
    World& world = sandbox.world;
    Applications& applications = sandbox.part<Applications>();
    Account& account = world.user(request);
    const auto check = applications.faceChecks.find(request.required("faceId"));
    if (check == applications.faceChecks.end() || check->second.uid != account.uid)
        throw Refusal{"审核记录不存在"};
    if (++check->second.polls <= applications.autoCheck.undecidedPolls)
        return refused("审核中", kUndecided);
    if (!applications.autoCheck.passes)
        return refused("人脸与身份证照片不一致，请转人工审核", 2);
    account.isAnchor = true;
    account.applyStatus = kPassedStatus;
    account.applyLevel = 2;
    roomFor(world, account, 0);
    return ok();
}

Response apply(Sandbox& sandbox, const Request& request) {
    World& world = sandbox.world;
    Account& account = world.user(request);
    checkApplication(world, request, account.uid);
    request.required("broadband");
    // Until the review passes, the room is there but hidden, and its anchor on trial.
    account.isAnchor = true;
    account.applyStatus = kWaitingStatus;
    account.applyLevel = 1;
    roomFor(world, account, request.value("gameId").toInt());
    sandbox.announce(QString("主播申请待审核：%1（uid "
                             "%2）。通过：%3/sandbox/review/%2/pass，拒绝：%3/sandbox/review/%2/refuse")
                         .arg(account.nickname)
                         .arg(account.uid)
                         .arg(world.baseUrl));
    return ok();
}

}  // namespace

void addApplicationRoutes(Sandbox& sandbox) {
    World& world = sandbox.world;
    Server& server = sandbox.server;
    server.get("static/v2.1/game/lists/{}/{}.json", [&world](const Request&) {
        QJsonArray games;
        for (const Game& game : world.games)
            games.append(QJsonObject{{"id", QString::number(game.id)}, {"name", game.name}});
        for (const auto& [id, name] : applicationGames())
            games.append(QJsonObject{{"id", QString::number(id)}, {"name", name}});
        return ok(QJsonObject{{"games", games}});
    });
    server.post("anchor/anchor.faceCheck", [&sandbox](const Request& request) {
        if (sandbox.part<Applications>().manualOnly.contains(sandbox.world.user(request).uid))
            return refused("请使用人工审核", -1002);
        return ok();
    });
    server.post("anchor/anchor.upload", [&sandbox](const Request& request) {
        return upload(sandbox.world, sandbox.part<Applications>(), request);
    });
    server.post("anchor/anchor.faceApply", std::bind_front(faceApply, std::ref(sandbox)));
    server.post("anchor/anchor.faceDeal", std::bind_front(faceDeal, std::ref(sandbox)));
    server.post("anchor/anchor.apply", std::bind_front(apply, std::ref(sandbox)));
    server.post("anchor/anchor.edit", std::bind_front(apply, std::ref(sandbox)));
    server.get("sandbox/review/{}/pass", [&sandbox](const Request& request) {
        decideReview(sandbox, request.capture(0), true);
        return ok();
    });
    server.get("sandbox/review/{}/refuse", [&sandbox](const Request& request) {
        decideReview(sandbox, request.capture(0), false);
        return ok();
    });
}

void setAutoCheck(Sandbox& sandbox, AutoCheck check) {
    sandbox.part<Applications>().autoCheck = check;
}

void closeAutoCheck(Sandbox& sandbox, int uid) {
    sandbox.part<Applications>().manualOnly.insert(uid);
}

void decideReview(Sandbox& sandbox, int uid, bool passed) {
    Account* account = sandbox.world.findAccount(uid);
    if (!account || !account->isAnchor || account->applyStatus != kWaitingStatus)
        throw Refusal{"没有待审核的申请"};
    account->applyStatus = passed ? kPassedStatus : kRefusedStatus;
}

}  // namespace sandbox
