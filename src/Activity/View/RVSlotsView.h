#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Ui/Animation.h"
#include "Ui/View.h"

#include <deque>

namespace rovane {

/// A row of digit reels that roll to a number, as a slot machine's do. Each reel passes one more round
/// of the digits than the reel to its right and sets off a little after it, so the number settles from
/// right to left. Numbers set while a roll runs wait their turn.
class RVSlotsView : public View {
    Q_OBJECT

public:
    RVSlotsView();

    /// The least number of reels.
    int maxNumber = 4;
    double verticalMargin = 0;
    double horizontalMargin = 0;
    QSizeF charSize;
    QFont font;
    QColor textColor = ActivityStyles::slotsReel.colour;
    /// The reels move down rather than up.
    bool downRoll = false;
    Duration charAnimationDuration = 300ms;

    void setInteger(qint64 number);
    /// What the reels show, or roll to.
    qint64 currentInt() const { return currentInt_; }
    bool isRolling() const { return roll_.isRunning(); }
    /// The digits from left to right, as they now stand.
    QString shownText() const;

signals:
    void slotsDidStart();
    void slotsDidFinish(qint64 number);

protected:
    void paint(QPainter& painter) override;

private:
    struct Reel {
        /// The digits that the reel passes, ending on its target.
        QString strip;
        Duration delay{};
        /// How far it has come along the strip, in digits.
        double position = 0;
    };

    void startNext();
    void advance(Duration elapsed);
    double step() const { return charSize.height() + verticalMargin; }
    QRectF cellOf(int reel) const;

    std::deque<qint64> waiting_;
    std::vector<Reel> reels_;
    /// The digits shown before the roll, from the right.
    QString resting_;
    qint64 currentInt_ = 0;
    FrameTicker roll_{FrameTicker::Motion::Settling};
};

}  // namespace rovane
