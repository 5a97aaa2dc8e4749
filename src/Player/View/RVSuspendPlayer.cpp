#include "Player/View/RVSuspendPlayer.h"

#include "Player/View/PlayerStyles.h"
#include "Ui/Animation.h"
#include "Ui/Placement.h"
#include "Ui/Trace.h"

#include <QPainter>

namespace rovane {
namespace looks = PlayerStyles::FloatingAudio;

RVSuspendPlayer::RVSuspendPlayer() {
    // It paints every pixel of its own, so nothing beneath it is painted with each picture. Qt then leaves
    // out what lies beneath even when a view around it fades, scales or clips (`View::setOpacity`), and a
    // faded player would smear: it never lies in such a view.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName("视频");
    audioView_->hide();
    otherContainer_->setTouchPolicy(TouchPolicy::ChildrenOnly);
}

RVSuspendPlayer::~RVSuspendPlayer() = default;

void RVSuspendPlayer::setPlayer(std::unique_ptr<MediaPlayer> player) {
    shutdownPlayer();
    player_ = std::move(player);
    framesPainted_ = 0;
    if (!player_)
        return;
    Trace::mark("play", player_->address());
    awaitsPicture_ = true;
    connect(player_.get(), &MediaPlayer::frameChanged, this, [this] {
        // The first picture is painted at once, the others with the frame clock's beat.
        if (std::exchange(awaitsPicture_, false))
            update();
        else
            FrameClock::updateWithBeat(this);
    });
    connect(player_.get(), &MediaPlayer::naturalSizeChanged, this, [this] { updateOutputSize(); });
    connect(player_.get(), &MediaPlayer::prepared, this, [this] { updateOutputSize(); });
    player_->setScalingMode(scalingMode_);
    updateOutputSize();
    player_->setVideoVisible(isVisible() && !audioMode_);
    emit playerChanged();
}

void RVSuspendPlayer::shutdownPlayer() {
    if (!player_)
        return;
    player_->disconnect(this);
    player_->shutdown();
    player_.reset();
    update();
    emit playerChanged();
}

void RVSuspendPlayer::setAudioMode(bool audioMode) {
    audioMode_ = audioMode;
    audioView_->setVisible(audioMode);
    if (player_)
        player_->setVideoVisible(isVisible() && !audioMode);
    update();
}

void RVSuspendPlayer::updatePortrait(bool portrait) {
    portrait_ = portrait;
    setNeedsLayout();
}

void RVSuspendPlayer::setAudioArea(std::optional<QRect> area) {
    audioArea_ = area;
    setNeedsLayout();
}

void RVSuspendPlayer::setScalingMode(ScalingMode mode) {
    scalingMode_ = mode;
    if (!player_)
        return;
    player_->setScalingMode(mode);
    updateOutputSize();
    update();
}

void RVSuspendPlayer::layoutChildren() {
    place(otherContainer_).fill();
    const QRect area = audioArea_.value_or(rect());
    const int side = std::min(looks::audioPictureSide, area.height() / 2);
    audioView_->setFrame(QRect(0, 0, side, side).translated(area.center() - QPoint(side / 2, side / 2)));
    updateOutputSize();
}

void RVSuspendPlayer::paint(QPainter& painter) {
    if (audioMode_)
        return paintAudioBackdrop(painter);
    const QImage frame = player_ ? player_->currentFrame() : QImage();
    const QRect picture = frame.isNull() ? QRect() : player_->videoRect(rect());
    // Black only around the picture, which is written over whatever lay there.
    for (const QRect& around : QRegion(rect()).subtracted(picture))
        painter.fillRect(around, Colors::videoGround);
    if (frame.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(picture, frame);
    if (Trace::isOn())
        tracePainted(frame);
}

void RVSuspendPlayer::paintAudioBackdrop(QPainter& painter) {
    QLinearGradient backdrop(0, 0, 0, height());
    backdrop.setColorAt(0, PlayerStyles::audioTop);
    backdrop.setColorAt(1, PlayerStyles::audioBottom);
    painter.fillRect(rect(), backdrop);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF picture = audioView_->frame();
    for (int ring = 1; ring <= looks::audioRings; ++ring) {
        const double grow = ring * looks::audioRingStep;
        painter.setPen(QPen(
            Colors::white(looks::audioRingAlpha * (looks::audioRings + 1 - ring) / looks::audioRings), 1.5));
        painter.drawEllipse(picture.adjusted(-grow, -grow, grow, grow));
    }
}

void RVSuspendPlayer::tracePainted(const QImage& frame) {
    // Views over the video repaint it too; only a new picture counts.
    if (frame.cacheKey() == lastPainted_)
        return;
    lastPainted_ = frame.cacheKey();
    if (++framesPainted_ == 1)
        Trace::mark("first-frame");
    const MediaStatistics statistics = player_->statistics();
    Trace::setCounter("painted", framesPainted_);
    Trace::setCounter("shown", statistics.framesShown);
    Trace::setCounter("dropped", statistics.framesDropped);
    Trace::setCounter("catch-ups", statistics.catchUps);
}

void RVSuspendPlayer::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (player_)
        player_->setVideoVisible(!audioMode_);
}

void RVSuspendPlayer::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    // Hidden video is still decoded, but costs no scaling.
    if (player_)
        player_->setVideoVisible(false);
}

void RVSuspendPlayer::updateOutputSize() {
    if (player_)
        player_->setOutputSize(player_->videoRect(rect()).size() * devicePixelRatio());
}

}  // namespace rovane
