#include "Anchor/View/PromptVoice.h"

#include "Media/MediaPlayer.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace rovane {

PromptVoice::PromptVoice(QObject* parent) : QObject(parent) {}

PromptVoice::~PromptVoice() {
    waiting_.clear();
    stop();
}

QString PromptVoice::folder() {
    return QCoreApplication::applicationDirPath() + "/../share/prompts/";
}

void PromptVoice::play(const QString& name) {
    stop();
    const QFileInfo file(folder() + name + ".wav");
    if (!file.exists())
        return;
    player_ =
        new MediaPlayer(QUrl::fromLocalFile(file.absoluteFilePath()).toString(), {.ownFile = true}, this);
    connect(player_, &MediaPlayer::finished, this, &PromptVoice::ended);
    connect(player_, &MediaPlayer::failed, this, &PromptVoice::ended);
    player_->prepareToPlay();
}

void PromptVoice::stop() {
    if (!player_)
        return;
    MediaPlayer* player = std::exchange(player_, nullptr);
    player->disconnect(this);
    player->shutdown();
    player->deleteLater();
}

void PromptVoice::whenQuiet(std::function<void()> work) {
    waiting_.push_back(std::move(work));
    if (!isSpeaking())
        runWaiting();
}

void PromptVoice::cancelWaiting() {
    waiting_.clear();
}

void PromptVoice::ended() {
    stop();
    runWaiting();
}

void PromptVoice::runWaiting() {
    // A piece of work may start a prompt, which the rest then waits for.
    while (!waiting_.empty() && !isSpeaking()) {
        std::function<void()> work = std::move(waiting_.front());
        waiting_.pop_front();
        work();
    }
}

}  // namespace rovane
