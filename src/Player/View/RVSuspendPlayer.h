#pragma once

#include "Media/MediaPlayer.h"
#include "Ui/ImageView.h"
#include "Ui/View.h"

namespace rovane {

/// The view that holds a playing stream and paints its pictures. It moves between a room and the mini
/// player without stopping the stream: the media player goes with it.
class RVSuspendPlayer : public View {
    Q_OBJECT

public:
    RVSuspendPlayer();
    ~RVSuspendPlayer() override;

    MediaPlayer* player() const { return player_.get(); }
    /// Takes the player and paints what it decodes; a player before it is shut down.
    void setPlayer(std::unique_ptr<MediaPlayer> player);
    void shutdownPlayer();

    /// Sound alone: a picture in place of the video.
    bool isAudioMode() const { return audioMode_; }
    void setAudioMode(bool audioMode);
    ImageView* audioView() const { return audioView_; }
    /// Where the audio picture centres, when a room lays its own views over the middle of the video.
    void setAudioArea(std::optional<QRect> area);
    /// The area for views that lie over the video.
    View* otherContainer() const { return otherContainer_; }
    void updatePortrait(bool portrait);
    bool isPortrait() const { return portrait_; }
    void setScalingMode(ScalingMode mode);

signals:
    /// After the player was replaced or shut down.
    void playerChanged();

protected:
    void layoutChildren() override;
    void paint(QPainter& painter) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateOutputSize();
    void paintAudioBackdrop(QPainter& painter);
    void tracePainted(const QImage& frame);

    std::unique_ptr<MediaPlayer> player_;
    bool audioMode_ = false;
    ScalingMode scalingMode_ = ScalingMode::AspectFit;
    bool portrait_ = true;
    std::optional<QRect> audioArea_;
    ImageView* audioView_ = add<ImageView>("player_audio");
    View* otherContainer_ = add<View>();
    bool awaitsPicture_ = false;
    qint64 lastPainted_ = 0;
    qint64 framesPainted_ = 0;
};

}  // namespace rovane
