#pragma once

#include "Common/View/Palette.h"
#include "Gift/Model/RVFireTool.h"
#include "Gift/View/GiftStyles.h"
#include "Platform/Clock.h"
#include "Ui/Animation.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

class Popup;

/// One firework's explosion over a dimmed area: its level's sheet, each frame fading into the next. It ends
/// by itself `totalCount` - 1 seconds after its start, tells `finished`, and goes.
class RVFireworkView : public View {
    Q_OBJECT

public:
    enum class Room { Game, Portrait };

    explicit RVFireworkView(Room room = Room::Game);

    void startFirework(const RVFireWorkModel& model);
    /// Ends at once, telling nobody.
    void cleanData();
    const RVFireWorkModel& model() const { return model_; }

signals:
    void finished(const RVFireWorkModel& model);

protected:
    void paint(QPainter& painter) override;

private:
    void tick();
    QPixmap frameAt(int index) const;

    Room room_;
    RVFireWorkModel model_;
    RVFireWorkConfig config_;
    QRectF sheetArea_;
    Duration elapsed_{};
    qint64 timeCount_ = 0;
    Timer timer_;
    FrameTicker animation_;
};

/// The portrait room's layer of explosions, which may overlap, and a dimming mask while any plays.
class MPFireworkContainer : public View {
public:
    MPFireworkContainer();

    void addFirework(const RVFireWorkModel& model);
    void cleanData();
    size_t playing() const { return firworkViews_.size(); }
    bool isMasked() const { return maskView_->isVisible(); }

protected:
    void layoutChildren() override;

private:
    void didFireworkFinishExplode(const RVFireWorkModel& model);

    View* maskView_ = add<View>(GiftStyles::lightMask);
    std::vector<RVFireworkView*> firworkViews_;
};

/// The card that congratulates a viewer on a firework's reward.
class RVFireworkRewardView : public View {
public:
    /// Sized for the screen's shorter side.
    RVFireworkRewardView(const QString& user, const QString& fireName, qint64 count, const QString& coinName);

    static Popup* show(const QString& user, const QString& fireName, qint64 count, const QString& coinName);

protected:
    void layoutChildren() override;

private:
    ImageView* picture_ = add<ImageView>("bg_yanhuajiangli");
    View* close_;
    Label* tipLabel_;
    View* okButton_;
};

}  // namespace rovane
