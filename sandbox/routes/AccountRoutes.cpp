#include "sandbox/routes/Routes.h"

#include <QImage>

namespace sandbox {
namespace {

Response login(World& world, const Request& request) {
    const Account* account = world.findAccount(request.required("account"));
    if (!account || account->password != request.required("password"))
        throw Refusal{"账号或密码错误"};
    return world.signIn(*account);
}

Response uploadAvatar(World& world, const Request& request) {
    Account& account = world.user(request);
    const QByteArray bytes = request.files.value("file").bytes;
    if (QImage::fromData(bytes, "JPEG").isNull())
        throw Refusal{"图片格式不正确"};
    account.avatarName = QString::number(world.uploads.size() + 1);
    world.uploads[world.avatarPath(account.uid, account.avatarName)] = bytes;
    return ok(QJsonObject{{"avatar", world.avatarUrl(account.uid, account.avatarName)}});
}

}  // namespace

void addAccountRoutes(Sandbox& sandbox) {
    Server& server = sandbox.server;
    World& world = sandbox.world;
    server.post("auth/user.login", std::bind_front(login, std::ref(world)));
    server.get("auth/user.logout", [&world](const Request& request) {
        world.signOut(request);
        return ok();
    });
    server.get("user/user.info",
               [&world](const Request& request) { return ok(world.userJson(world.user(request))); });
    server.get("user/rich.get",
               [&world](const Request& request) { return ok(World::richJson(world.user(request))); });
    server.post("qn/upload/user.avatar", std::bind_front(uploadAvatar, std::ref(world)));
}

}  // namespace sandbox
