#include "Platform/Desktop/DesktopLivenessKit.h"

#include "Platform/Desktop/StandInSheet.h"
#include "Platform/Random.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace rovane {
namespace {

constexpr Duration kFrameInterval = 250ms;

QString actionName(int action) {
    switch (action) {
    case LivenessKit::kBlink:
        return "眨眨眼";
    case LivenessKit::kOpenMouth:
        return "张张嘴";
    case LivenessKit::kShakeHead:
        return "左右摇头";
    case LivenessKit::kNod:
        return "上下点头";
    default:
        return QString("动作 %1").arg(action);
    }
}

class DesktopLivenessCheck : public LivenessCheck {
public:
    DesktopLivenessCheck(const LivenessConfiguration& configuration, LivenessEvents events)
        : configuration_(configuration), events_(std::move(events)), alive_(std::make_shared<bool>(true)) {
        std::vector<int> candidates = configuration.candidateActions;
        Random::shuffle(candidates);
        candidates.resize(std::min<size_t>(candidates.size(), size_t(configuration.actionCount)));
        actions_ = std::move(candidates);
    }

    ~DesktopLivenessCheck() override {
        *alive_ = false;
        withdrawSheet();
    }

    int currentStep() const override { return step_; }

    void nextStep() override {
        if (step_ != 0)
            return;
        step_ = 1;
        ask("活体检测 · 请正对镜头", {{"面部已在框内", [this] { callIfSet(events_.faceFound, frame()); }}});
    }

    void enterLivenessDetection() override {
        if (actions_.empty() || index_ >= 0)
            return;
        index_ = 0;
        callIfSet(events_.actionChanged, LivenessKit::kFaceInFrame, 0, actions_[0], 0);
    }

    void startNextAction() override {
        if (index_ < 0 || index_ >= int(actions_.size()) || askedIndex_ == index_)
            return;
        askedIndex_ = index_;
        const int action = actions_[size_t(index_)];
        remaining_ = configuration_.timePerAction;
        // The person acts through the sheet: its time runs from when it comes, however late that is.
        ask(QString("活体检测 · 请%1").arg(actionName(action)),
            {{QString("做了「%1」").arg(actionName(action)), [this] { passAction(); }},
             {"做错了动作", [this] { fail(LivenessKit::kWrongAction); }}},
            [this] { countdown_.startRepeating(kFrameInterval, [this] { tick(); }); });
    }

private:
    /// The sheet's choices do nothing once the check has ended or moved on, and the sheet goes then.
    void ask(const QString& title, std::vector<Choice> choices, Action shown = {}) {
        withdrawSheet();
        const int asked = ++question_;
        const auto stillAsked = [alive = std::weak_ptr(alive_), asked, this](const Action& action) {
            return [alive, asked, this, action] {
                if (const auto living = alive.lock(); living && *living && asked == question_)
                    callIfSet(action);
            };
        };
        for (Choice& choice : choices)
            choice.action = stillAsked(choice.action);
        sheet_ = showStandInSheet(title, std::move(choices), {}, stillAsked(shown));
    }

    /// The sheets may already have gone with the scope when a check outlives it.
    void withdrawSheet() {
        if (StandInSheets* sheets = Scope::find<StandInSheets>(); sheets && sheet_)
            sheets->withdraw(sheet_);
        sheet_ = 0;
    }

    void tick() {
        remaining_ = std::max(Duration{}, remaining_ - kFrameInterval);
        callIfSet(events_.frameProcessed, int(remaining_.count()));
        if (remaining_ <= Duration{})
            fail(LivenessKit::kTimedOut);
    }

    void passAction() {
        countdown_.stop();
        withdrawSheet();
        ++question_;
        const int last = actions_[size_t(index_)];
        ++index_;
        if (index_ < int(actions_.size()))
            callIfSet(events_.actionChanged, last, LivenessKit::kPassed, actions_[size_t(index_)], index_);
        else
            callIfSet(events_.succeeded, frame());
    }

    void fail(int type) {
        countdown_.stop();
        withdrawSheet();
        ++question_;
        index_ = int(actions_.size());
        callIfSet(events_.failed, type, LivenessFrame{});
    }

    /// Opaque to the program: the actions done and a nonce, as the platform's check would read them.
    LivenessFrame frame() const {
        QJsonArray done;
        for (int index = 0; index < std::min(index_, int(actions_.size())); ++index)
            done.append(actions_[size_t(index)]);
        const QJsonObject record{{"actions", done}, {"nonce", Random::between(100000, 999999)}};
        return {QJsonDocument(record).toJson(QJsonDocument::Compact)};
    }

    const LivenessConfiguration configuration_;
    const LivenessEvents events_;
    std::vector<int> actions_;
    int step_ = 0;
    int index_ = -1;
    /// The action whose sheet has been asked for, or -1.
    int askedIndex_ = -1;
    int question_ = 0;
    /// The ticket of the sheet that asks now, or 0.
    int sheet_ = 0;
    Duration remaining_{};
    Timer countdown_;
    std::shared_ptr<bool> alive_;
};

}  // namespace

std::unique_ptr<LivenessCheck> DesktopLivenessKit::makeCheck(const LivenessConfiguration& configuration, int,
                                                             LivenessEvents events) {
    return std::make_unique<DesktopLivenessCheck>(configuration, std::move(events));
}

}  // namespace rovane
