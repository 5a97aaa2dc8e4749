#include "Activity/Model/RVActivityGuessManger.h"

#include "Network/Barrage/BarrageTool.h"

#include <QJsonArray>

namespace rovane {
namespace {

/// The bit of `platform` that stands for this client.
constexpr qint64 kThisPlatform = 2;
constexpr int kOpenQuiz = 0;
constexpr auto kSeparator = "$";

QStringList piecesOf(const QString& joined) {
    return joined.split(kSeparator);
}

}  // namespace

RVActivityGuessModel RVActivityGuessModel::fromJson(const Json& json) {
    RVActivityGuessModel model{
        .ID = json["id"].safeInteger(),
        .title = json["title"].safeString(),
        .url = json["url"].safeString(),
        .imgHost = json["imgHost"].safeString(),
        .img = json["img"].safeString(),
        .status = json["status"].safeInt(),
        .delayClose = json["delayClose"].safeInteger(),
        .platform = json["platform"].safeInteger(),
    };
    if (const QString options = json["options"].safeString(); !options.isEmpty())
        model.optionNameArray = piecesOf(options);
    if (const QString counts = json["counts"].safeString(); !counts.isEmpty())
        model.optionCntArray = piecesOf(counts);
    return model;
}

void RVActivityGuessManger::barrageRecieveData(const QJsonObject& command) {
    const Json json(command);
    const Json data = json["data"].isObject() ? json["data"] : Json(QJsonObject());
    const QString cmdid = json["cmdid"].safeString();
    if (cmdid == "ActGuess.add") {
        lefttm_ = json["lefttm"].safeInteger();
        recieveActivityGuessStart(data);
    } else if (cmdid == "ActGuess.stop") {
        if (isViewOn)
            report(Kind::End);
    } else if (cmdid == "ActGuess.end") {
        report(Kind::Reward, data["toast"].safeString());
    } else if (cmdid == "ActGuess.betack") {
        const QString toast = data["toast"].safeString();
        if (isViewOn && !toast.isEmpty())
            report(Kind::Confirmed, toast);
    } else if (cmdid == "ActGuess.update") {
        if (isViewOn)
            report(Kind::Refresh, piecesOf(data["counts"].safeString()));
    } else if (cmdid == "ActGuess.ckbetack") {
        recieveActivityGuessUsed(json);
    }
}

void RVActivityGuessManger::recieveActivityGuessStart(const Json& data) {
    RVActivityGuessModel model = RVActivityGuessModel::fromJson(data);
    if (model.status != kOpenQuiz || (model.platform & kThisPlatform) == 0)
        return;
    guessID_ = model.ID;
    report(Kind::Start, std::move(model));
}

void RVActivityGuessManger::recieveActivityGuessUsed(const Json& command) {
    if (!isViewOn)
        return;
    const std::vector<Json> sides = command["data"]["betIdx"].safeArray();
    const bool taken = command["code"].safeInteger() != 0 && !sides.empty();
    report(Kind::Used, taken ? sides.front().safeInt() : -1);
}

void RVActivityGuessManger::report(Kind kind, const Payload& payload) const {
    if (resBlk_)
        resBlk_(kind, payload);
}

QJsonObject RVActivityGuessManger::commandData(const QString& uid, const QString& roomId,
                                               const QString& gameId) const {
    return {{"gameid", gameId.toLongLong()},
            {"roomid", roomId.toLongLong()},
            {"uid", uid.toLongLong()},
            {"id", guessID_}};
}

QJsonObject RVActivityGuessManger::bettingDataIsLeft(bool isLeft, const QString& uid, const QString& roomId,
                                                     const QString& gameId) {
    isLeft_ = isLeft;
    QJsonObject data = commandData(uid, roomId, gameId);
    data["betIdx"] = QJsonArray{isLeft ? 0 : 1};
    return {{"cmdid", ActGuess_betting}, {"data", data}};
}

QJsonObject RVActivityGuessManger::ckbetData(const QString& uid, const QString& roomId,
                                             const QString& gameId) const {
    return {{"cmdid", ActGuess_ckbet}, {"data", commandData(uid, roomId, gameId)}};
}

void RVActivityGuessManger::listen(BarrageTool& chat, Owner listening) {
    chat.onEvery(std::move(listening), [this](const QJsonObject& command) { barrageRecieveData(command); });
}

bool RVActivityGuessManger::send(BarrageTool& chat, const QJsonObject& command) {
    return chat.sendActGuessJson(command);
}

}  // namespace rovane
