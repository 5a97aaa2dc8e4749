#pragma once

#include "Player/View/VideoLoadConfig.h"
#include "Ui/Button.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// The panel over the video for a warning, a failure or a message.
class VideoLoadPanel : public View {
    Q_OBJECT

public:
    VideoLoadPanel();

    void show(const VideoLoadConfig& config);
    VideoLoadConfig::Type type() const { return config_.type; }

signals:
    void continueClicked();
    void ignoreClicked();
    void refreshClicked();

protected:
    void layoutChildren() override;

private:
    VideoLoadConfig config_;
    ImageView* icon_ = add<ImageView>("player_error");
    Label* text_ = add<Label>("", 14, Qt::white, Qt::AlignCenter);
    Button* primary_ = add<Button>("", 14, Qt::white);
    Button* secondary_ = add<Button>("", 14, Qt::white);
};

}  // namespace rovane
