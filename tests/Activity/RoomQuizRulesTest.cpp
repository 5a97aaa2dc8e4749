#include "Activity/Model/RVActivityGuessManger.h"
#include "Activity/Model/RVGuessItemModel.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace rovane {
namespace {

constexpr auto kViewer = "700001";
constexpr auto kOther = "700042";

RVGuessItemModel quiz(const QString& id, const QString& userId, qint64 user1, qint64 user2) {
    return {.ID = id, .userId = userId, .user1 = user1, .user2 = user2};
}

TEST(RoomQuizRulesTest, ANewListShowsOnlyTheViewersOwnStakes) {
    const GuessList held{quiz("1", kViewer, 1000, 0), quiz("2", kOther, 0, 500)};
    const GuessList merged = GuessRules::mergeOwnStakes({quiz("1", kOther, 0, 300), quiz("2", kOther, 0, 800),
                                                         quiz("3", kOther, 50, 0), quiz("4", kViewer, 0, 70)},
                                                        held, kViewer);
    ASSERT_EQ(merged.size(), 4U);
    EXPECT_EQ(merged[0].userId, kViewer) << "the viewer's stakes held on the quiz are kept";
    EXPECT_EQ(std::pair(merged[0].user1, merged[0].user2), std::pair(qint64(1000), qint64(0)));
    EXPECT_EQ(std::pair(merged[1].user1, merged[1].user2), std::pair(qint64(0), qint64(0)));
    EXPECT_EQ(std::pair(merged[2].user1, merged[2].user2), std::pair(qint64(0), qint64(0)))
        << "a quiz without a held twin shows no one else's stake as the viewer's";
    EXPECT_EQ(merged[3].user2, 70) << "the viewer's own record stays as it came";

    const GuessList first = GuessRules::mergeOwnStakes({quiz("1", kOther, 400, 0)}, {}, kViewer);
    EXPECT_EQ(first[0].user1, 0) << "nor does the first list";
}

TEST(RoomQuizRulesTest, CommandsChangeTheHeldQuizOfTheirId) {
    GuessList held{quiz("1", kViewer, 1000, 0), quiz("2", kViewer, 0, 0), quiz("3", kOther, 200, 0)};
    RVGuessItemModel change{.ID = "1", .answer = 2, .total1 = "1200", .percent1 = "40", .status = 3};
    GuessRules::applyStop(held, change);
    EXPECT_EQ(held[0].status, 3);
    EXPECT_EQ(held[0].answer, 0) << "a stop does not name the winner";
    EXPECT_EQ(held[0].total1, "1200");
    GuessRules::applyEnd(held, change);
    EXPECT_EQ(held[0].answer, 2);
    EXPECT_EQ(held[1].status, 0) << "other quizzes stay";

    EXPECT_EQ(GuessRules::applyModify(held, {.ID = "1", .answer = 1}, kViewer), 1);
    EXPECT_EQ(held[0].answer, 1);
    EXPECT_EQ(GuessRules::applyModify(held, {.ID = "2", .answer = 1}, kViewer), 0) << "no stake, no alert";
    EXPECT_EQ(GuessRules::applyModify(held, {.ID = "3", .answer = 1}, kViewer), 0) << "another user's stake";
    EXPECT_EQ(GuessRules::applyModify(held, {.ID = "9", .answer = 1}, kViewer), 0);
}

/// What the manager told its owner.
struct Told {
    std::vector<RVActivityGuessManger::Kind> kinds;
    std::vector<RVActivityGuessManger::Payload> payloads;
};

QJsonObject command(const QString& cmdid, const QJsonObject& data = {}, const QJsonObject& top = {}) {
    QJsonObject whole = top;
    whole["cmdid"] = cmdid;
    whole["data"] = data;
    return whole;
}

TEST(RoomQuizRulesTest, AStartIsForOpenQuizzesOfThisPlatform) {
    Told told;
    RVActivityGuessManger manager([&told](auto kind, const auto& payload) {
        told.kinds.push_back(kind);
        told.payloads.push_back(payload);
    });
    const QJsonObject open{{"id", 7}, {"options", "红队$蓝队"}, {"status", 0}, {"platform", 2}};
    manager.barrageRecieveData(command("ActGuess.add", open, {{"lefttm", 60}}));
    ASSERT_EQ(told.kinds.size(), 1U);
    EXPECT_EQ(manager.guessID(), 7);
    EXPECT_EQ(manager.lefttm(), 60);
    const auto& model = std::get<RVActivityGuessModel>(told.payloads[0]);
    EXPECT_EQ(model.optionNameArray, QStringList({"红队", "蓝队"}));
    EXPECT_FALSE(model.optionCntArray) << "no shares known yet";

    for (const QJsonObject& refused : {QJsonObject{{"id", 8}, {"status", 1}, {"platform", 2}},
                                       QJsonObject{{"id", 9}, {"status", 0}, {"platform", 5}}}) {
        manager.barrageRecieveData(command("ActGuess.add", refused));
    }
    EXPECT_EQ(told.kinds.size(), 1U);
    EXPECT_EQ(manager.guessID(), 7);
}

TEST(RoomQuizRulesTest, WhatFollowsAStartIsToldWhileTheCardIsOn) {
    using Kind = RVActivityGuessManger::Kind;
    Told told;
    RVActivityGuessManger manager([&told](auto kind, const auto& payload) {
        told.kinds.push_back(kind);
        told.payloads.push_back(payload);
    });
    const std::vector<QJsonObject> followers{
        command("ActGuess.update"), command("ActGuess.stop"), command("ActGuess.betack", {{"toast", "好"}}),
        command("ActGuess.ckbetack", {{"betIdx", QJsonArray{1}}}, {{"code", 1}})};
    for (const QJsonObject& follower : followers)
        manager.barrageRecieveData(follower);
    manager.barrageRecieveData(command("ActGuess.end"));
    EXPECT_EQ(told.kinds, std::vector{Kind::Reward}) << "only the settlement comes without a card";

    told = {};
    manager.isViewOn = true;
    for (const QJsonObject& follower : followers)
        manager.barrageRecieveData(follower);
    EXPECT_EQ(told.kinds, (std::vector{Kind::Refresh, Kind::End, Kind::Confirmed, Kind::Used}));
    EXPECT_EQ(std::get<QStringList>(told.payloads[0]), QStringList{""}) << "an update without counts";
    EXPECT_EQ(std::get<int>(told.payloads[3]), 1);

    told = {};
    manager.barrageRecieveData(command("ActGuess.betack", {{"toast", ""}}));
    manager.barrageRecieveData(command("ActGuess.ckbetack", {{"betIdx", QJsonArray{0}}}, {{"code", 0}}));
    manager.barrageRecieveData(command("ActGuess.ckbetack", {}, {{"code", 1}}));
    manager.barrageRecieveData(command("Guess.List"));
    EXPECT_EQ(told.kinds, (std::vector{Kind::Used, Kind::Used}));
    EXPECT_EQ(std::get<int>(told.payloads[0]), -1);
    EXPECT_EQ(std::get<int>(told.payloads[1]), -1);
}

TEST(RoomQuizRulesTest, TheCommandsSentCarryNumbers) {
    RVActivityGuessManger manager({});
    manager.barrageRecieveData(command("ActGuess.add", {{"id", 31}, {"status", 0}, {"platform", 3}}));
    const QJsonObject left = manager.bettingDataIsLeft(true, "700001", "100", "12");
    EXPECT_EQ(left["cmdid"].toString(), "ActGuess.betting");
    EXPECT_EQ(left["data"].toObject(),
              (QJsonObject{
                  {"betIdx", QJsonArray{0}}, {"gameid", 12}, {"roomid", 100}, {"uid", 700001}, {"id", 31}}));
    EXPECT_TRUE(manager.isLeft());
    EXPECT_EQ(manager.bettingDataIsLeft(false, {}, {}, {})["data"].toObject()["betIdx"].toArray(),
              QJsonArray{1});
    EXPECT_FALSE(manager.isLeft());
    const QJsonObject check = manager.ckbetData({}, "100", {});
    EXPECT_EQ(check["cmdid"].toString(), "ActGuess.ckbet");
    EXPECT_EQ(check["data"].toObject(),
              (QJsonObject{{"gameid", 0}, {"roomid", 100}, {"uid", 0}, {"id", 31}}));
}

}  // namespace
}  // namespace rovane
