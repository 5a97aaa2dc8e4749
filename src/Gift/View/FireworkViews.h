#pragma once

#include "Common/View/Palette.h"
#include "Gift/Model/WaitingFireworks.h"
#include "Gift/View/GiftStyles.h"
#include "Platform/Clock.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// A firework's seconds left on the plate of its level. The game room's chat list shows it folded, the
/// portrait room's tip folded or with the sender and the firework.
class FireworkCountDown : public View {
public:
    FireworkCountDown();

    /// What is shown; the plate of level 9 stands in for a level without one.
    void show(const RVFireWorkModel& firework, bool unfolded);
    QString text() const { return label_->text(); }

protected:
    void layoutChildren() override;
    void paint(QPainter& painter) override;

private:
    qint64 level_ = 8;
    Label* label_ = add<Label>("0s", GiftStyles::effectName);
};

/// One waiting firework of the strip: its icon, who lit it, and when it goes up.
class RVWaitFireworkCell : public View {
public:
    RVWaitFireworkCell();
    void setModel(const RVFireWorkModel& model);

protected:
    void layoutChildren() override;

private:
    ImageView* firework_ = add<ImageView>("firework_2");
    Label* nameLabel_ = add<Label>("", GiftStyles::fireworkName);
    Label* timeLabel_ = add<Label>("", GiftStyles::fireworkTime);
};

/// The game room's strip of waiting fireworks at the top of its chat list: one a page, a page counter, a
/// roll to the next page every 10 seconds and a count-down of them all. A tap folds it into the chat
/// list's clock, whose tap unfolds it again. A firework goes up when the server says so, not at zero.
class RVWaitFireworkView : public View {
public:
    static constexpr Duration kRollingDelay = 10s;

    RVWaitFireworkView();

    void setFireworkClock(FireworkCountDown* clock);
    void addFirework(const RVFireWorkModel& firework);
    void removeFireworkByUid(const QString& uid);
    std::optional<RVFireWorkModel> getFireworkModelByUid(const QString& uid) const;
    void cleanData();

    void startRolling();
    void stopRolling();
    void startTimer();
    void stopTimer();
    /// The clock's tap: the strip comes back and rolls.
    void unfold();

    const WaitingFireworks& fireworks() const { return fireworks_; }
    QString pageText() const { return countLabel_->text(); }

protected:
    void layoutChildren() override;
    void paint(QPainter& painter) override;

private:
    void countDown();
    void refreshData();
    void roll();
    void turnPage(bool forward);
    void fold();

    WaitingFireworks fireworks_;
    RVWaitFireworkCell* cell_ = add<RVWaitFireworkCell>();
    Label* countLabel_ = add<Label>("0/0", GiftStyles::fireworkCount);
    QPointer<FireworkCountDown> clock_;
    Timer timer_;
    Timer rolling_;
};

/// The portrait room's tip of waiting fireworks, above its gift effects: the sender, the firework and the
/// seconds left, or folded the seconds only. It counts them all down and hides when none is left.
class MPFireworkTip : public FireworkCountDown {
    Q_OBJECT

public:
    static constexpr int kFoldedWidth = 85;
    static constexpr int kUnfoldedWidth = 285;

    MPFireworkTip();

    void addFirework(const RVFireWorkModel& firework);
    void removeFireworkByUid(const QString& uid);
    std::optional<RVFireWorkModel> getFireworkModelByUid(const QString& uid) const;
    void cleanData();
    bool isFolded() const { return folded_; }
    /// The width that the room gives it.
    int preferredWidth() const { return folded_ ? kFoldedWidth : kUnfoldedWidth; }

signals:
    /// The tip appeared, folded, unfolded or went, so that the room places it and what lies near it.
    void placementChanged();

private:
    void stopTimer();
    void tellPlacement();
    void countDown();
    /// After one ran out: the next to show.
    void handleTap();
    void refresh();

    WaitingFireworks fireworks_;
    /// Where the next move starts from.
    int current_ = 0;
    QString currentUid_;
    bool folded_ = false;
    Timer timer_;
};

}  // namespace rovane
