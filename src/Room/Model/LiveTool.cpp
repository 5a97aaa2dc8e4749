#include "Room/Model/LiveTool.h"

#include "Common/Model/CommonFunc.h"

namespace rovane::LiveTool {
namespace {

constexpr int kVideosPerPage = 20;

ApiRequest roomRequest(const char* path, const QString& roomId) {
    return ApiRequest::post(path).with("roomId", roomId).withSidOrEmpty();
}

ApiRequest broadcastRequest(const char* path) {
    return ApiRequest::get(path).with("source", "web").withSidOrEmpty();
}

}  // namespace

void loadRoomInfoWithRoomId(const QString& roomId, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/room/{}.json", {roomId}).withSidOrEmpty().send(callbacks);
}

void loadChatMsgWithAnchorId(const QString& anchorUid, const Callbacks& callbacks) {
    ApiRequest::post("public/room.viewer").with("uid", anchorUid).withSidOrEmpty().send(callbacks);
}

void loadTryLiveChatMsg(const QString& anchorUid, const Callbacks& callbacks) {
    ApiRequest::post("public/room.trylive_viewer").with("uid", anchorUid).withSidOrEmpty().send(callbacks);
}

void loadLiveGift(const QString& roomId, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/gifts/{}.json", {roomId}).send(callbacks);
}

void loadRoomFansRankWithRoomId(const QString& roomId, int num, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/room/fansweekrank/{}/{}.json", {roomId, num}).send(callbacks);
}

void loadActivityInfoWithRoomID(const QString& roomId, const QString& gameId, const Callbacks& callbacks) {
    ApiRequest::get("static/ads/mobile.room.top/{}-{}.json", {roomId, gameId}).send(callbacks);
}

void loadVideoInfoByHot(bool hot, const QString& anchorUid, int page, const Callbacks& callbacks) {
    ApiRequest::get(hot ? "static/v2.1/video/hot/{}/{}/{}.json" : "static/v2.1/video/new/{}/{}/{}.json",
                    {anchorUid, kVideosPerPage, page})
        .send(callbacks);
}

void loadFanSignStatus(const QString& roomId, const Callbacks& callbacks) {
    roomRequest("actives/signin/fans.status", roomId).send(callbacks);
}

void fanSign(const QString& roomId, const Callbacks& callbacks) {
    roomRequest("actives/signin/fans.sign", roomId).send(callbacks);
}

void loadBlockUsers(const QString& roomId, int pageSize, int page, const Callbacks& callbacks) {
    ApiRequest::get("user/block.list/{}/{}-{}.json", {roomId, pageSize, page}).send(callbacks);
}

void loadRoomGuardListWithRoomId(const QString& roomId, int num, const Callbacks& callbacks) {
    ApiRequest::get("static/v2.1/room/guardlist/{}/{}.json", {roomId, num}).send(callbacks);
}

void userGuardStatus(const QString& roomId, const Callbacks& callbacks) {
    if (!CommonFunc::isEmptyString(roomId))
        ApiRequest::post("user/guard.status").with("roomid", roomId).send(callbacks);
}

void payGuard(const QString& roomId, int type, int level, int time, qint64 cost, const Callbacks& callbacks) {
    ApiRequest::post("user/guard.purchase")
        .with("roomid", roomId)
        .with("type", type)
        .with("level", level)
        .with("time", time)
        .with("cost", cost)
        .send(callbacks);
}

void getLotteryInfo(const QString& roomId, const Callbacks& callbacks) {
    roomRequest("actives/lottery/info.6", roomId).send(callbacks);
}

void getLotteryTriger(const QString& roomId, const Callbacks& callbacks) {
    roomRequest("actives/lottery/lottery.6", roomId).send(callbacks);
}

void getLotteryTriger(const QString& roomId, const CaptchaResult& captcha, const Callbacks& callbacks) {
    roomRequest("actives/lottery/lottery.6", roomId).with(captcha.parameters()).send(callbacks);
}

void getGuessList(const QString& roomId, const Callbacks& callbacks) {
    ApiRequest::get("anchor/guess.list").with("roomId", roomId).send(callbacks);
}

void userGuessBetGuessId(const QString& guessId, int answer, qint64 number, const Callbacks& callbacks) {
    ApiRequest::post("anchor/guess.betting")
        .withSidOrEmpty()
        .with("guessId", guessId)
        .with("answer", answer)
        .with("number", number)
        .send(callbacks);
}

void uploadLocation(const QString& province, const QString& city, double latitude, double longitude,
                    const Callbacks& callbacks) {
    ApiRequest::get("anchor/data.location")
        .with("province", province)
        .with("city", city)
        .with("latitude", latitude)
        .with("longitude", longitude)
        .withSidOrEmpty()
        .send(callbacks);
}

void editRoomTitle(const QString& title, int gameId, const Callbacks& callbacks) {
    ApiRequest::post("anchor/live_user.editinfo")
        .with("title", title)
        .with("gameId", gameId)
        .withSidOrEmpty()
        .send(callbacks);
}

void startLive(const Callbacks& callbacks) {
    broadcastRequest("anchor/live_user.startlive").with("verscr", 1).send(callbacks);
}

void pauseLive(const Callbacks& callbacks) {
    broadcastRequest("anchor/live_user.pauselive").send(callbacks);
}

void stopLive(const Callbacks& callbacks) {
    broadcastRequest("anchor/live_user.stoplive").send(callbacks);
}

void stopTryLive(const Callbacks& callbacks) {
    broadcastRequest("anchor/live_user.stoptrylive").send(callbacks);
}

}  // namespace rovane::LiveTool
