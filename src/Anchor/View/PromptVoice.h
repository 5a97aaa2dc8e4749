#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>

namespace rovane {

class MediaPlayer;

/// The liveness check's spoken prompts, one at a time: a new prompt cuts off the one that speaks. Work
/// that must not talk over a prompt waits in line until it has ended.
class PromptVoice : public QObject {
public:
    explicit PromptVoice(QObject* parent = nullptr);
    ~PromptVoice() override;

    /// The prompt of that name, such as "action_3"; a name without a sound is silent.
    void play(const QString& name);
    void stop();
    bool isSpeaking() const { return player_ != nullptr; }

    /// Runs `work` once nothing speaks, after the work queued before it.
    void whenQuiet(std::function<void()> work);
    /// Drops the work that waits.
    void cancelWaiting();

    /// Where the prompts lie.
    static QString folder();

private:
    void ended();
    void runWaiting();

    MediaPlayer* player_ = nullptr;
    std::deque<std::function<void()>> waiting_;
};

}  // namespace rovane
