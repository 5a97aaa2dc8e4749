#include "Account/Model/UserTool.h"
#include "App/State/CurrentRoom.h"
#include "Common/Model/DeviceTool.h"

namespace rovane::UserTool {
namespace {

ApiRequest propRequest(const char* path, const QString& pid) {
    return ApiRequest::post(path).withSid().with("pid", pid);
}

Parameters parametersOf(const RecordQuery& query) {
    return {{"stime", query.stime},
            {"etime", query.etime},
            {"nums", query.num},
            {"start", query.num * query.page}};
}

}  // namespace

void getPropConfigs(const Callbacks& callbacks) {
    ApiRequest::post("user/prop.propList").send(callbacks);
}

void getUserProp(const Callbacks& callbacks) {
    ApiRequest::post("user/prop.packageList").withSid().send(callbacks);
}

void sendStorage(qint64 count, const QString& storageId, const QString& roomId, const Callbacks& callbacks) {
    propRequest("user/prop.useGift", storageId).with("count", count).with("roomId", roomId).send(callbacks);
}

void propUseCurrencyPid(const QString& pid, qint64 count, const Callbacks& callbacks) {
    propRequest("user/prop.useCurrency", pid).with("count", count).send(callbacks);
}

void propUseExpcardPid(const QString& pid, qint64 count, const Callbacks& callbacks) {
    propRequest("user/prop.useExpcard", pid).with("count", count).send(callbacks);
}

void propUsePossessPid(const QString& pid, qint64 count, const Callbacks& callbacks) {
    propRequest("user/prop.comb", pid).with("count", count).send(callbacks);
}

void propUsePackagePid(const QString& pid, const Callbacks& callbacks) {
    propRequest("user/prop.openPackage", pid).send(callbacks);
}

void buyKeepCard(const Callbacks& callbacks) {
    const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
    ApiRequest::post("actives/ticket/index.keepCard")
        .with("roomid", room ? std::optional(room->ID) : std::nullopt)
        .send(callbacks);
}

void rechargeList(const RecordQuery& query, const Callbacks& callbacks) {
    ApiRequest::post("user/log.charge").with(parametersOf(query)).withSid().send(callbacks);
}

void giftUseList(const RecordQuery& query, const Callbacks& callbacks) {
    ApiRequest::post("user/log.giftuse").with(parametersOf(query)).withSid().send(callbacks);
}

void beanListInfo(const RecordQuery& query, const Callbacks& callbacks) {
    ApiRequest::post("user/log.bean").with(parametersOf(query)).withSid().send(callbacks);
}

void giftListInfo(const RecordQuery& query, const Callbacks& callbacks) {
    ApiRequest::get("user/log.giftget").with(parametersOf(query)).withSid().send(callbacks);
}

void guessListpage(int page, int num, qint64 lastId, const Callbacks& callbacks) {
    ApiRequest::post("anchor/guess.userList")
        .with("pages", page)
        .with("rows", num)
        .withSid()
        .with("lastId", lastId)
        .send(callbacks);
}

void requestTaskWithType(int type, const Callbacks& callbacks) {
    ApiRequest::get("user/task.get").with("type", type).withSid().send(callbacks);
}

void completeWithType(int type, qint64 taskId, const std::optional<QString>& roomId,
                      const Callbacks& callbacks) {
    ApiRequest::post("user/task.complete")
        .withSid()
        .with("taskId", taskId)
        .with("type", type)
        .with("roomId", roomId)
        .send(callbacks);
}

void accectDailyTask(const Callbacks& callbacks) {
    ApiRequest::post("actives/task/info.status")
        .with("systemVersion", DeviceTool::systemVersion())
        .with("deviceModel", DeviceTool::deviceModel())
        .with("systemType", "ios")
        .send(callbacks);
}

void recieveDailyTaskWithType(const WireValue& type, const Callbacks& callbacks) {
    ApiRequest::post("actives/task/info.receive").withSid().with("type", type).direct().send(callbacks);
}

void getADInfo(const Callbacks& callbacks) {
    ApiRequest::get("actives/task/info.promote").send(callbacks);
}

void userDidShared(const Callbacks& callbacks) {
    ApiRequest::post("actives/chance/send.share").withSid().send(callbacks);
}

void acceptTaskWithTaskId(qint64 taskId, const QString& deviceId, const std::optional<QString>& ext,
                          const Callbacks& callbacks) {
    ApiRequest::post("actives/gamepro/index.record")
        .with("taskId", taskId)
        .with("deviceId", deviceId)
        .withUid()
        .with("ext", ext)
        .send(callbacks);
}

void robEggWithRoomId(const QString& roomId, const CaptchaResult& captcha, const Callbacks& callbacks) {
    ApiRequest::post("actives/sword/getgold.{}", {roomId}).with(captcha.parameters()).send(callbacks);
}

void robBonusWithRoomId(const QString& roomId, const CaptchaResult& captcha, const Callbacks& callbacks) {
    ApiRequest::post("actives/bonus/getgold.{}", {roomId}).with(captcha.parameters()).send(callbacks);
}

}  // namespace rovane::UserTool
