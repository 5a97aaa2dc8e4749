#pragma once

#include "Common/View/Palette.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/View/GiftStyles.h"
#include "Platform/Clock.h"
#include "Records/Json.h"
#include "Ui/Label.h"

namespace rovane {

class WebImageView;
class ImageView;

/// A row of the gift effects: who gave what, shown for a few seconds.
class MPBaseEffectView : public View {
public:
    QString uid;
    qint64 tid = 0;
    /// The count of the first gift times its price; ranks the waiting rows.
    qint64 totalPrice = 0;
    Duration displayTime = 3s;

    /// Slides in to the left edge.
    void showWithAnimate(Action completion);
    /// Rises by its height and fades.
    void hideWithAnimate(Action completion);

    /// The end of its time on screen.
    Timer hideTimer;
};

/// An x and up to four digits, 9999 at most; nothing for less than 1.
class MPGiftComboView : public View {
public:
    void changeNumber(qint64 number);
    qint64 shownNumber() const { return number_; }

protected:
    void paint(QPainter& painter) override;

private:
    qint64 number_ = 0;
};

/// A gift row: the sender's avatar and name, "送出" the gift, its picture and the running count.
class MPGiftCell : public MPBaseEffectView {
public:
    explicit MPGiftCell(bool isGame);

    /// Fills the row from a gift and counts it.
    void setGiftData(const GiftGiven& gift);
    /// Adds a combo's gifts to the count, which bounces.
    void updateGiftCountUI(qint64 count);
    qint64 crrCount() const { return crrCount_; }

protected:
    void layoutChildren() override;

private:
    void scareAnm();

    qint64 crrCount_ = 0;
    View* background_;
    WebImageView* avatar_;
    Label* userName_ = add<Label>("", GiftStyles::effectName, Qt::AlignLeft | Qt::AlignBottom);
    Label* giftLabel_ = add<Label>("", GiftStyles::effectGift, Qt::AlignLeft | Qt::AlignTop);
    WebImageView* giftGif_;
    MPGiftComboView* combo_ = add<MPGiftComboView>();
    Timer bounce_;
};

/// A firework row: who lit which firework.
class MPFireworkCell : public MPBaseEffectView {
public:
    MPFireworkCell();
    void setFireworkData(const RVFireWorkModel& model);

protected:
    void layoutChildren() override;

private:
    ImageView* headView_;
    Label* nameLabel_ = add<Label>("", GiftStyles::effectName);
    Label* giftLabel_ = add<Label>("", GiftStyles::bannerGift);
    ImageView* giftView_;
};

/// The gifts given in a room, as rows that slide in at the bottom left: at most two at a time, the others
/// waiting cheapest first. A sender's further gifts of the same kind add to that sender's row.
class MPGiftEffectView : public View {
public:
    static constexpr int kRowsOnScreen = 2;
    /// A storm of gifts keeps no more rows than this waiting; the cheapest make way.
    static constexpr size_t kMostWaiting = 40;

    MPGiftEffectView();
    /// The height at the bottom of the view that its rows may take.
    static int rowsHeight();

    /// A gift given in the room; `isGame` gives the game room's rows.
    void addGiftEffect(const GiftGiven& gift, bool isGame);
    void addFireWorkEffect(const RVFireWorkModel& model);
    void cleanData();

    const std::vector<MPBaseEffectView*>& giftEffectList() const { return shown_; }
    const std::vector<MPBaseEffectView*>& giftEffectWaitList() const { return waiting_; }

protected:
    void layoutChildren() override;

private:
    MPGiftCell* checkDisplaying(const std::vector<MPBaseEffectView*>& rows, const QString& uid,
                                qint64 tid) const;
    void enqueue(MPBaseEffectView* row, bool ranked);
    void showEffect(MPBaseEffectView* row);
    void hideEffect(MPBaseEffectView* row);
    void refreshDelay(MPBaseEffectView* row);

    std::vector<MPBaseEffectView*> shown_;
    std::vector<MPBaseEffectView*> waiting_;
    int laidOutHeight_ = 0;
};

}  // namespace rovane
