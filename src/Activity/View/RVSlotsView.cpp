#include "Activity/View/RVSlotsView.h"

#include "Activity/View/ActivityStyles.h"

#include <QPainter>

namespace rovane {
namespace {

namespace looks = ActivityStyles::Slots;

constexpr int kDigits = 10;
constexpr Duration kReelDelay = 200ms;

}  // namespace

RVSlotsView::RVSlotsView() {
    setClipsToCorners(true);
    font = Fonts::of(ActivityStyles::slotsReel);
}

void RVSlotsView::setInteger(qint64 number) {
    waiting_.push_back(number);
    if (!roll_.isRunning())
        startNext();
}

QString RVSlotsView::shownText() const {
    QString text;
    for (int reel = 0; reel < std::max<int>(maxNumber, resting_.size()); ++reel)
        text.prepend(reel < resting_.size() ? resting_[reel] : QChar('0'));
    return text;
}

QRectF RVSlotsView::cellOf(int reel) const {
    const double cellWidth = charSize.width();
    const double centerX = width() - (reel + 0.5) * cellWidth - (reel + 1) * horizontalMargin;
    return {centerX - cellWidth / 2, 0, cellWidth, charSize.height()};
}

void RVSlotsView::startNext() {
    if (waiting_.empty())
        return;
    currentInt_ = waiting_.front();
    waiting_.pop_front();
    const QString digits = QString::number(std::max<qint64>(currentInt_, 0));
    const int reelCount = std::max<int>(digits.size(), maxNumber);
    reels_.clear();
    for (int reel = 0; reel < reelCount; ++reel) {
        const int target = reel < digits.size() ? digits[digits.size() - 1 - reel].digitValue() : 0;
        QString strip;
        for (int round = 0; round <= reel; ++round)
            for (int digit = 0; digit < kDigits; ++digit)
                strip += QChar('0' + digit);
        for (int digit = 0; digit <= target; ++digit)
            strip += QChar('0' + digit);
        reels_.push_back({.strip = strip, .delay = reel * kReelDelay});
    }
    emit slotsDidStart();
    roll_.start([this](Duration elapsed) { advance(elapsed); });
}

void RVSlotsView::advance(Duration elapsed) {
    bool rolling = false;
    for (Reel& reel : reels_) {
        const double length = reel.strip.size();
        const double moved =
            static_cast<double>((elapsed - reel.delay).count()) / charAnimationDuration.count();
        reel.position = std::clamp(moved, 0.0, length);
        rolling = rolling || reel.position < length;
    }
    update();
    if (rolling)
        return;
    roll_.stop();
    resting_.clear();
    for (const Reel& reel : reels_)
        resting_ += reel.strip.back();
    reels_.clear();
    emit slotsDidFinish(currentInt_);
    startNext();
}

void RVSlotsView::paint(QPainter& painter) {
    painter.setFont(font);
    painter.setPen(textColor);
    const double direction = downRoll ? -1 : 1;
    const int reelCount = reels_.empty() ? std::max<int>(maxNumber, resting_.size()) : int(reels_.size());
    for (int reel = 0; reel < reelCount; ++reel) {
        const QRectF cell = cellOf(reel);
        const QChar before = reel < resting_.size() ? resting_[reel] : QChar('0');
        if (reels_.empty()) {
            painter.drawText(cell, Qt::AlignCenter, before);
            continue;
        }
        const Reel& rolling = reels_[reel];
        // The digit shown before leaves as the strip, which starts one step away, comes in behind it.
        const double offset = rolling.position * step() * direction;
        painter.setOpacity(1);
        painter.drawText(cell.translated(0, -offset), Qt::AlignCenter, before);
        const int settled = int(rolling.strip.size()) - 1;
        for (int entry = 0; entry <= settled; ++entry) {
            const QRectF at = cell.translated(0, (entry + 1) * step() * direction - offset);
            if (!at.intersects(rect()))
                continue;
            painter.setOpacity(entry == settled && rolling.position >= settled + 1 ? 1
                                                                                   : looks::passingOpacity);
            painter.drawText(at, Qt::AlignCenter, rolling.strip[entry]);
        }
    }
}

}  // namespace rovane
