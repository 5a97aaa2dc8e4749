#include "Platform/Clock.h"
#include "Platform/Owner.h"
#include "sandbox/ChatServer.h"
#include "sandbox/DemoData.h"
#include "sandbox/routes/Routes.h"

#include <QRandomGenerator>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

enum class QuizStatus { Open = 1, Closed = 2, Ended = 3 };

struct Stake {
    qint64 first = 0;
    qint64 second = 0;
    qint64 income = 0;
    /// The last bet, in seconds of the clock.
    qint64 time = 0;
};

/// One of an anchor's quizzes, with every viewer's stakes.
struct Quiz {
    QString id;
    QString question;
    QString answer1;
    QString answer2;
    QuizStatus status = QuizStatus::Open;
    int answer = 0;
    /// When bets close, in seconds of the clock.
    qint64 closesAt = 0;
    QHash<qint64, Stake> stakes;

    qint64 total1() const {
        qint64 sum = 0;
        for (const Stake& stake : stakes)
            sum += stake.first;
        return sum;
    }
    qint64 total2() const {
        qint64 sum = 0;
        for (const Stake& stake : stakes)
            sum += stake.second;
        return sum;
    }
};

qint64 nowInSeconds() {
    return rovane::Clock::now().toSecsSinceEpoch();
}

QString percentOf(qint64 part, qint64 whole) {
    return QString::number(whole > 0 ? part * 100 / whole : 0);
}

/// The quiz as a viewer is shown it: the totals of all, the stakes of that viewer alone.
QJsonObject quizJson(const Quiz& quiz, int roomId, qint64 viewer) {
    const Stake own = quiz.stakes.value(viewer);
    const qint64 total1 = quiz.total1();
    const qint64 total2 = quiz.total2();
    return {{"id", quiz.id},
            {"roomId", QString::number(roomId)},
            {"userId", viewer > 0 ? QString::number(viewer) : QString()},
            {"question", quiz.question},
            {"answer1", quiz.answer1},
            {"answer2", quiz.answer2},
            {"answer", quiz.answer},
            {"total1", QString::number(total1)},
            {"total2", QString::number(total2)},
            {"percent1", percentOf(total1, total1 + total2)},
            {"percent2", percentOf(total2, total1 + total2)},
            {"status", int(quiz.status)},
            {"countdownStop", std::max<qint64>(0, quiz.closesAt - nowInSeconds())},
            {"user1", own.first},
            {"user2", own.second},
            {"income", own.income}};
}

/// The anchors' quizzes in their rooms, and the activity quiz that the platform runs in the game room.
class QuizDesk {
public:
    explicit QuizDesk(Sandbox& sandbox) : world_(sandbox.world), chat_(sandbox.part<ChatServer>()) {
        const qint64 now = nowInSeconds();
        quizzes_[kGameRoom] = {
            {.id = "9001",
             .question = "本局主播能吃鸡吗？",
             .answer1 = "能",
             .answer2 = "不能",
             .closesAt = now + 600},
            {.id = "9002",
             .question = "下一局击杀能过10个吗？",
             .answer1 = "能过",
             .answer2 = "过不了",
             .closesAt = now + 1800},
            {.id = "9003",
             .question = "本场MVP是谁？",
             .answer1 = "主播",
             .answer2 = "队友",
             .status = QuizStatus::Closed,
             .closesAt = now},
        };
        chat_.handleCommand("ActGuess.betting", [this](const ChatSender& from, const QJsonObject& command) {
            betOnActivity(from, command["data"].toObject());
        });
        chat_.handleCommand("ActGuess.ckbet", [this](const ChatSender& from, const QJsonObject&) {
            const auto side = activitySides_.constFind(from.uid);
            from.reply(side == activitySides_.cend()
                           ? QJsonObject{{"cmdid", "ActGuess.ckbetack"}, {"code", 0}, {"data", QJsonObject()}}
                           : QJsonObject{{"cmdid", "ActGuess.ckbetack"},
                                         {"code", 1},
                                         {"data", QJsonObject{{"betIdx", QJsonArray{*side}}}}});
        });
    }

    std::vector<Quiz>& quizzesOf(int roomId) { return quizzes_[roomId]; }

    QJsonArray listFor(int roomId, qint64 viewer) {
        QJsonArray list;
        for (const Quiz& quiz : quizzes_.value(roomId))
            list.append(quizJson(quiz, roomId, viewer));
        return list;
    }

    Response bet(const Request& request) {
        Account& account = world_.user(request);
        const int answer = request.required("answer").toInt();
        const qint64 amount = request.required("number").toLongLong();
        const auto [roomId, quiz] = find(request.required("guessId"));
        if (!quiz)
            return refused("竞猜不存在");
        if (quiz->status != QuizStatus::Open || quiz->closesAt <= nowInSeconds())
            return refused("竞猜已截止下注");
        if ((answer != 1 && answer != 2) || amount <= 0)
            return refused("下注失败");
        if (account.coin < amount)
            return refused("洛凡币不足");
        account.coin -= amount;
        Stake& stake = quiz->stakes[account.uid];
        (answer == 1 ? stake.first : stake.second) += amount;
        stake.time = nowInSeconds();
        pushList(roomId);
        return ok(QJsonObject{}, "下注成功");
    }

    /// What the account staked on each quiz, as its quiz record shows it, newest first.
    QJsonArray recordsOf(int uid) const {
        std::vector<QJsonObject> records;
        for (auto room = quizzes_.cbegin(); room != quizzes_.cend(); ++room) {
            for (const Quiz& quiz : *room) {
                if (quiz.stakes.contains(uid))
                    records.push_back(recordOf(quiz, world_.room(room.key()), quiz.stakes[uid]));
            }
        }
        std::ranges::sort(records, std::greater<>(),
                          [](const QJsonObject& record) { return record["updateTime"].toInteger(); });
        QJsonArray list;
        for (const QJsonObject& record : records)
            list.append(record);
        return list;
    }

    void pushList(int roomId) {
        chat_.pushEach(roomId, [this, roomId](qint64 uid) {
            return QJsonObject{{"cmdid", "Guess.List"}, {"content", listFor(roomId, uid)}};
        });
    }

    void stop(int roomId, const QString& quizId) {
        Quiz* quiz = find(roomId, quizId);
        if (!quiz)
            return;
        quiz->status = QuizStatus::Closed;
        chat_.push(roomId, {{"cmdid", "Guess.Stop"}, {"content", quizJson(*quiz, roomId, 0)}});
    }

    /// Winners share the losers' coins in proportion to their stakes; a void quiz refunds every stake.
    void settle(int roomId, const QString& quizId, int answer) {
        Quiz* quiz = find(roomId, quizId);
        if (!quiz)
            return;
        quiz->status = QuizStatus::Ended;
        quiz->answer = answer;
        const qint64 pot = quiz->total1() + quiz->total2();
        const qint64 winning = answer == 1 ? quiz->total1() : answer == 2 ? quiz->total2() : 0;
        for (auto stake = quiz->stakes.begin(); stake != quiz->stakes.end(); ++stake) {
            const qint64 staked = answer == 1 ? stake->first : answer == 2 ? stake->second : 0;
            stake->income = winning > 0 ? staked * pot / winning : 0;
            const qint64 refund = winning > 0 ? 0 : stake->first + stake->second;
            if (Account* account = world_.findAccount(int(stake.key())))
                account->coin += stake->income + refund;
        }
        chat_.pushEach(roomId, [quiz, roomId](qint64 uid) {
            return QJsonObject{{"cmdid", "Guess.End"}, {"content", quizJson(*quiz, roomId, uid)}};
        });
    }

    void correct(int roomId, const QString& quizId, int answer) {
        Quiz* quiz = find(roomId, quizId);
        if (!quiz)
            return;
        quiz->answer = answer;
        chat_.push(roomId, {{"cmdid", "Guess.Modify"}, {"content", quizJson(*quiz, roomId, 0)}});
    }

    /// Each minute the game room's anchor stops the quizzes whose time ran out and settles those stopped a
    /// minute before; every few minutes the platform runs its activity quiz there for a minute.
    void runDemo() {
        demo_.startRepeating(1min, [this] {
            std::vector<Quiz>& quizzes = quizzes_[kGameRoom];
            for (Quiz& quiz : quizzes) {
                if (quiz.status == QuizStatus::Closed)
                    settle(kGameRoom, quiz.id, 1 + QRandomGenerator::global()->bounded(2));
                else if (quiz.status == QuizStatus::Open && quiz.closesAt <= nowInSeconds())
                    stop(kGameRoom, quiz.id);
            }
            if (++demoMinutes_ % kActivityEvery == 0) {
                startActivity(kGameRoom, kActivityLength / 1s);
                rovane::Clock::after(kActivityLength, &demoLifetime_, [this] { stopActivity(); });
            }
        });
    }

    // The activity quiz

    void startActivity(int roomId, qint64 secondsLeft) {
        activitySides_.clear();
        activityVotes_ = {0, 0};
        ++activityId_;
        activityRoom_ = roomId;
        chat_.push(roomId, {{"cmdid", "ActGuess.add"},
                            {"lefttm", secondsLeft},
                            {"data", QJsonObject{{"id", activityId_},
                                                 {"title", "主播挑战赛 · 谁是今晚人气王"},
                                                 {"options", "红队$蓝队"},
                                                 {"counts", "50%$50%"},
                                                 {"url", world_.baseUrl + "/act/activity.html"},
                                                 {"imgHost", world_.baseUrl},
                                                 {"img", "/pictures/cover/7.jpg"},
                                                 {"status", 0},
                                                 {"delayClose", 5},
                                                 {"platform", 3}}}});
    }

    void stopActivity() {
        chat_.push(activityRoom_, {{"cmdid", "ActGuess.stop"}, {"data", QJsonObject()}});
        chat_.pushEach(activityRoom_, [this](qint64 uid) {
            const bool voted = activitySides_.contains(uid);
            return QJsonObject{{"cmdid", "ActGuess.end"},
                               {"data", QJsonObject{{"toast", voted ? "竞猜已结算，奖励已发放" : ""}}}};
        });
    }

private:
    /// Open and closed quizzes wait for their result; a settled one was won or lost, a void one refunded.
    static QJsonObject recordOf(const Quiz& quiz, const Room& room, const Stake& stake) {
        enum RecordStatus { Waiting = 1, Settled = 2, Void = 3 };
        const qint64 staked = stake.first + stake.second;
        const bool settled = quiz.status == QuizStatus::Ended;
        const bool isVoid = settled && quiz.answer != 1 && quiz.answer != 2;
        return {{"id", quiz.id},
                {"amount", QString::number(staked)},
                {"nickname", room.nickname},
                {"question", quiz.question},
                {"statusStr", settled ? "已结束" : "竞猜中"},
                {"status", !settled ? Waiting
                           : isVoid ? Void
                                    : Settled},
                {"income", settled && !isVoid ? stake.income - staked : 0},
                {"updateTime", stake.time}};
    }

    std::pair<int, Quiz*> find(const QString& quizId) {
        for (auto room = quizzes_.begin(); room != quizzes_.end(); ++room) {
            if (Quiz* quiz = find(room.key(), quizId))
                return {room.key(), quiz};
        }
        return {0, nullptr};
    }

    Quiz* find(int roomId, const QString& quizId) {
        auto room = quizzes_.find(roomId);
        if (room == quizzes_.end())
            return nullptr;
        const auto quiz = std::ranges::find(*room, quizId, &Quiz::id);
        return quiz == room->end() ? nullptr : &*quiz;
    }

    void betOnActivity(const ChatSender& from, const QJsonObject& data) {
        const QJsonArray sides = data["betIdx"].toArray();
        const int side = sides.isEmpty() ? -1 : sides.first().toInt(-1);
        if (data["id"].toInteger() != activityId_ || side < 0 || side > 1 ||
            activitySides_.contains(from.uid))
            return from.reply({{"cmdid", "ActGuess.betack"}, {"data", QJsonObject{{"toast", ""}}}});
        activitySides_[from.uid] = side;
        ++activityVotes_[size_t(side)];
        from.reply({{"cmdid", "ActGuess.betack"}, {"data", QJsonObject{{"toast", "投票成功"}}}});
        const qint64 votes = activityVotes_[0] + activityVotes_[1];
        chat_.push(activityRoom_,
                   {{"cmdid", "ActGuess.update"},
                    {"data", QJsonObject{{"counts", percentOf(activityVotes_[0], votes) + "%$" +
                                                        percentOf(activityVotes_[1], votes) + "%"}}}});
    }

    static constexpr int kActivityEvery = 5;
    static constexpr rovane::Duration kActivityLength = 60s;

    World& world_;
    ChatServer& chat_;
    QHash<int, std::vector<Quiz>> quizzes_;
    rovane::Timer demo_;
    rovane::Lifetime demoLifetime_;
    int demoMinutes_ = 0;
    qint64 activityId_ = 500;
    int activityRoom_ = kGameRoom;
    QHash<qint64, int> activitySides_;
    std::array<qint64, 2> activityVotes_{};
};

}  // namespace

void addQuizRoutes(Sandbox& sandbox) {
    QuizDesk& desk = sandbox.part<QuizDesk>();
    World& world = sandbox.world;
    sandbox.server.get("anchor/guess.list", [&desk, &world](const Request& request) {
        const Account* viewer = world.visitor(request);
        return ok(desk.listFor(request.required("roomId").toInt(), viewer ? viewer->uid : 0));
    });
    sandbox.server.post("anchor/guess.betting",
                        [&desk](const Request& request) { return desk.bet(request); });
}

QJsonArray betRecordsOf(Sandbox& sandbox, int uid) {
    return sandbox.part<QuizDesk>().recordsOf(uid);
}

void runDemoQuizzes(Sandbox& sandbox) {
    sandbox.part<QuizDesk>().runDemo();
}

void pushQuizList(Sandbox& sandbox, int roomId) {
    sandbox.part<QuizDesk>().pushList(roomId);
}

void addQuiz(Sandbox& sandbox, int roomId, const QString& quizId, const QString& question,
             qint64 secondsOpen) {
    sandbox.part<QuizDesk>().quizzesOf(roomId).push_back({.id = quizId,
                                                          .question = question,
                                                          .answer1 = "是",
                                                          .answer2 = "否",
                                                          .closesAt = nowInSeconds() + secondsOpen});
}

void stopQuiz(Sandbox& sandbox, int roomId, const QString& quizId) {
    sandbox.part<QuizDesk>().stop(roomId, quizId);
}

void settleQuiz(Sandbox& sandbox, int roomId, const QString& quizId, int answer) {
    sandbox.part<QuizDesk>().settle(roomId, quizId, answer);
}

void correctQuiz(Sandbox& sandbox, int roomId, const QString& quizId, int answer) {
    sandbox.part<QuizDesk>().correct(roomId, quizId, answer);
}

void startActivityQuiz(Sandbox& sandbox, int roomId, qint64 secondsLeft) {
    sandbox.part<QuizDesk>().startActivity(roomId, secondsLeft);
}

void stopActivityQuiz(Sandbox& sandbox) {
    sandbox.part<QuizDesk>().stopActivity();
}

}  // namespace sandbox
