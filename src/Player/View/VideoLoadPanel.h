#pragma once

#include "Player/View/PlayerNotice.h"
#include "Player/View/PlayerStyles.h"
#include "Player/View/VideoLoadConfig.h"
#include "Ui/Button.h"

namespace rovane {

/// The panel over the video for a warning, a failure or a message. The stream has stopped beneath it, so
/// it leaves the player's bars in sight and in reach: only its own buttons take a touch.
class VideoLoadPanel : public View {
    Q_OBJECT

public:
    VideoLoadPanel();

    void show(const VideoLoadConfig& config);
    VideoLoadConfig::Type type() const { return config_.type; }
    const PlayerNotice* notice() const { return notice_; }

signals:
    void continueClicked();
    void ignoreClicked();
    void refreshClicked();

protected:
    void layoutChildren() override;

private:
    VideoLoadConfig config_;
    PlayerNotice* notice_ = add<PlayerNotice>(PlayerStyles::loadNotice);
    Button* primary_ = add<Button>("", PlayerStyles::choice);
    Button* secondary_ = add<Button>("", PlayerStyles::choice);
};

}  // namespace rovane
