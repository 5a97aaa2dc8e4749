#pragma once

#include "Records/Json.h"

#include <functional>
#include <vector>

class QObject;

namespace rovane {

class BarrageTool;

/// The state of a room quiz, as the server tells it.
enum class GuessStatus { Open = 1, Closed = 2, Ended = 3, Settled = 4 };

/// Which answer of a quiz: the viewer's pick, a stake or the winner. Anything else on an ended quiz is void.
enum class GuessAnswer { None = 0, First = 1, Second = 2 };

/// One room quiz: a question of the anchor's with two answers on which viewers stake coins. Totals and
/// shares are the server's texts, shown as they come.
struct RVGuessItemModel {
    QString ID;
    /// The user whom `user1` and `user2` belong to.
    QString userId;
    QString question;
    QString answer1;
    QString answer2;
    /// The winner of an ended quiz.
    int answer = 0;
    QString total1;
    QString total2;
    QString percent1;
    QString percent2;
    int status = 0;
    /// Seconds left for bets when the record came; the panel lowers it while the card is in sight.
    qint64 countdownStop = 0;
    /// The stakes of `userId`, in coins.
    qint64 user1 = 0;
    qint64 user2 = 0;
    /// What the stakes won.
    qint64 income = 0;
    /// The answer that the viewer picked in the panel.
    GuessAnswer type = GuessAnswer::None;

    bool isOpen() const { return status == int(GuessStatus::Open); }
    bool isEnded() const { return status == int(GuessStatus::Ended) || status == int(GuessStatus::Settled); }
    bool hasStake() const { return user1 > 0 || user2 > 0; }

    static RVGuessItemModel fromJson(const Json& json);
};

using GuessList = std::vector<RVGuessItemModel>;

/// How the quiz commands of the chat change the quizzes that a room holds.
namespace GuessRules {

/// A new list may carry another user's stakes: each record that is not the viewer's takes the viewer's
/// stakes from the held record of its quiz, or none at all, so that no one else's bet shows as the viewer's.
GuessList mergeOwnStakes(GuessList incoming, const GuessList& held, const QString& viewerUid);
/// The held records of a corrected quiz take its winner; the result is how many of them the viewer had
/// staked on, each of which is told.
int applyModify(GuessList& held, const RVGuessItemModel& change, const QString& viewerUid);
/// The totals, shares and status of a stopped quiz, and for a settled one also its winner.
void applyStop(GuessList& held, const RVGuessItemModel& change);
void applyEnd(GuessList& held, const RVGuessItemModel& change);

}  // namespace GuessRules

/// The room quiz commands of the chat, typed.
struct GuessCommands {
    std::function<void(const GuessList&)> list;
    std::function<void(const RVGuessItemModel&)> modify;
    std::function<void(const RVGuessItemModel&)> stop;
    std::function<void(const RVGuessItemModel&)> end;
    std::function<void(const QString& text)> notify;

    /// Subscribes in the name of `listening`.
    void subscribe(BarrageTool& chat, QObject* listening) const;
};

}  // namespace rovane
