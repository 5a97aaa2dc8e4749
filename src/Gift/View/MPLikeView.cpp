#include "Gift/View/MPLikeView.h"

#include "Chat/Model/ChatConnection.h"
#include "Gift/View/GiftPictures.h"
#include "Gift/View/GiftStyles.h"
#include "Platform/Random.h"

#include <QPainter>
#include <QtMath>

namespace rovane {
namespace {

namespace looks = GiftStyles::Likes;

constexpr QColor kPalette[] = {
    {255, 195, 0},  {55, 202, 149},  {0, 194, 125}, {255, 79, 0},    {0, 163, 223},
    {255, 163, 70}, {243, 235, 217}, {255, 61, 0},  {179, 191, 103}, {255, 219, 186},
};
constexpr int kColors = int(std::size(kPalette));
constexpr Duration kPopIn = 200ms;

/// Own taps are not throttled, but a storm of them keeps no more than this many in the air.
constexpr size_t kMostHearts = 150;

QPointF cubic(double t, QPointF start, QPointF control1, QPointF control2, QPointF end) {
    const double rest = 1 - t;
    return rest * rest * rest * start + 3 * rest * rest * t * control1 + 3 * rest * t * t * control2 +
           t * t * t * end;
}

}  // namespace

MPLikeView::MPLikeView() {
    setTouchPolicy(TouchPolicy::Ignores);
    setAccessibleName("点赞");
}

void MPLikeView::startTimer() {
    if (sendTimer_.isActive())
        return;
    sendTimer_.startRepeating(kSendInterval, [this] { counter_.sendData(ChatConnection::shared()); });
    heartTimer_.startRepeating(kHeartInterval, [this] { dispatchLike(); });
    sendTimer_.fireNow();
    heartTimer_.fireNow();
}

void MPLikeView::stopTimer() {
    sendTimer_.stop();
    heartTimer_.stop();
}

void MPLikeView::showTheLove() {
    launch(Random::below(kColors), {});
    counter_.like();
}

void MPLikeView::recvData(const LikesHeard& likes) {
    counter_.recvData(likes);
}

void MPLikeView::cleanData() {
    hearts_.clear();
    counter_.cleanData();
    ticker_.stop();
    update();
}

void MPLikeView::dispatchLike() {
    if (counter_.takeHeart())
        launch(Random::below(kColors), Random::below(10) * 10ms);
}

void MPLikeView::launch(int color, Duration delay) {
    if (hearts_.size() >= kMostHearts)
        return;
    const double side = kHeartSide;
    const double lean = Random::below(2) ? 1 : -1;
    const QPointF start(width() / 2.0, height());
    const double sway = (side + Random::below(kHeartSide)) * (Random::below(2) ? 1 : -1);
    const double top = Random::below(50);
    hearts_.push_back({
        .color = color,
        .born = now_,
        .delay = delay,
        .flight = Random::below(2) ? 6s : 5s,
        .lean = lean * M_PI / (16 + 0.2 * Random::below(10)),
        .start = start,
        .control1 = {start.x() + sway, height() / 2.0 + top},
        .control2 = {start.x() - sway, top},
        .end = {start.x() + lean * Random::below(kHeartSide), top},
    });
    if (!ticker_.isRunning())
        ticker_.start([this, origin = now_](Duration elapsed) { frame(origin + elapsed); });
}

void MPLikeView::frame(Duration elapsed) {
    now_ = elapsed;
    // A heart fades out one second before its path would end, and goes then.
    std::erase_if(hearts_, [this](const Heart& heart) { return now_ - heart.born >= heart.flight - 1s; });
    if (hearts_.empty())
        ticker_.stop();
    update();
}

const QPixmap& MPLikeView::pictureOf(int color) {
    if (pictures_.empty()) {
        const double ratio = devicePixelRatioF();
        for (const QColor& fill : kPalette) {
            QPixmap picture(QSize(kHeartSide, kHeartSide) * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            drawHeart(painter, {kHeartSide, kHeartSide}, fill);
            pictures_.push_back(picture);
        }
    }
    return pictures_[size_t(color)];
}

void MPLikeView::paint(QPainter& painter) {
    for (const Heart& heart : hearts_) {
        const double age = toSeconds(now_ - heart.born);
        const double flight = toSeconds(heart.flight);
        const double popped =
            std::clamp(toSeconds(now_ - heart.born - heart.delay) / toSeconds(kPopIn), 0.0, 1.0);
        const double fading = std::clamp(age / (flight - 1), 0.0, 1.0);
        const double opacity = looks::shownOpacity * popped * (1 - fading);
        if (opacity <= 0)
            continue;
        const double eased = 1 - (1 - age / flight) * (1 - age / flight);
        const QPointF at =
            cubic(std::min(eased, 1.0), heart.start, heart.control1, heart.control2, heart.end);
        painter.save();
        painter.setOpacity(opacity);
        painter.translate(at);
        painter.rotate(qRadiansToDegrees(heart.lean * std::min(age / flight, 1.0)));
        painter.scale(popped, popped);
        painter.drawPixmap(QPointF(-kHeartSide / 2.0, -kHeartSide), pictureOf(heart.color));
        painter.restore();
    }
}

}  // namespace rovane
