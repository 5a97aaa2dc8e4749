#include "Activity/Model/RVGuessItemModel.h"

#include "Network/Barrage/BarrageTool.h"

#include <algorithm>

namespace rovane {

RVGuessItemModel RVGuessItemModel::fromJson(const Json& json) {
    return {
        .ID = json["id"].safeString(),
        .userId = json["userId"].safeString(),
        .question = json["question"].safeString(),
        .answer1 = json["answer1"].safeString(),
        .answer2 = json["answer2"].safeString(),
        .answer = json["answer"].safeInt(),
        .total1 = json["total1"].safeString(),
        .total2 = json["total2"].safeString(),
        .percent1 = json["percent1"].safeString(),
        .percent2 = json["percent2"].safeString(),
        .status = json["status"].safeInt(),
        .countdownStop = json["countdownStop"].safeInteger(),
        .user1 = json["user1"].safeInteger(),
        .user2 = json["user2"].safeInteger(),
        .income = json["income"].safeInteger(),
    };
}

namespace GuessRules {

GuessList mergeOwnStakes(GuessList incoming, const GuessList& held, const QString& viewerUid) {
    for (RVGuessItemModel& record : incoming) {
        if (record.userId == viewerUid)
            continue;
        const auto own = std::ranges::find_if(held, [&](const RVGuessItemModel& heldRecord) {
            return heldRecord.ID == record.ID && heldRecord.userId == viewerUid;
        });
        if (own != held.end()) {
            record.userId = own->userId;
            record.user1 = own->user1;
            record.user2 = own->user2;
        } else {
            record.user1 = 0;
            record.user2 = 0;
        }
    }
    return incoming;
}

int applyModify(GuessList& held, const RVGuessItemModel& change, const QString& viewerUid) {
    int staked = 0;
    for (RVGuessItemModel& record : held) {
        if (record.ID != change.ID)
            continue;
        record.answer = change.answer;
        if (record.userId == viewerUid && record.hasStake())
            ++staked;
    }
    return staked;
}

void applyStop(GuessList& held, const RVGuessItemModel& change) {
    for (RVGuessItemModel& record : held) {
        if (record.ID != change.ID)
            continue;
        record.total1 = change.total1;
        record.total2 = change.total2;
        record.percent1 = change.percent1;
        record.percent2 = change.percent2;
        record.status = change.status;
    }
}

void applyEnd(GuessList& held, const RVGuessItemModel& change) {
    applyStop(held, change);
    for (RVGuessItemModel& record : held) {
        if (record.ID == change.ID)
            record.answer = change.answer;
    }
}

}  // namespace GuessRules

void GuessCommands::subscribe(BarrageTool& chat, QObject* listening) const {
    const auto one = [](const QJsonObject& command) {
        return RVGuessItemModel::fromJson(Json(command)["content"]);
    };
    chat.on("Guess.List", listening, [list = list](const QJsonObject& command) {
        list(listOf<RVGuessItemModel>(Json(command)["content"]));
    });
    chat.on("Guess.Modify", listening,
            [one, modify = modify](const QJsonObject& command) { modify(one(command)); });
    chat.on("Guess.Stop", listening, [one, stop = stop](const QJsonObject& command) { stop(one(command)); });
    chat.on("Guess.End", listening, [one, end = end](const QJsonObject& command) { end(one(command)); });
    chat.on("Guess.Notify", listening,
            [notify = notify](const QJsonObject& command) { notify(Json(command)["content"].safeString()); });
}

}  // namespace rovane
