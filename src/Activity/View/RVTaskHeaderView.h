#pragma once

#include "Activity/View/ActivityStyles.h"
#include "Records/RVUser.h"
#include "Ui/ImageView.h"
#include "Ui/Label.h"

namespace rovane {

/// The ring of the experience towards the next level, with the level inside it and the figures below.
class RVTaskHeaderView : public View {
public:
    static constexpr double kHeight = 260;

    RVTaskHeaderView();

    void setRole(const RVRole& role);
    void setSlevel(const RVUserSLevel& slevel);
    /// What the ring holds; `setRole` writes the level there.
    void setLevelText(const QString& text) { levelLb_->setText(text); }
    static StyledText createExpString(qint64 experience, qint64 missing);

    double progress() const { return progress_; }

protected:
    void layoutChildren() override;
    void paint(QPainter& painter) override;

private:
    QRectF ringArea() const;
    /// The divider behind the ring, on its middle.
    void paintDivider(QPainter& painter, const QRectF& ring) const;

    double progress_ = 0;
    ImageView* levelBg_ = add<ImageView>("task_circle");
    Label* levelLb_ = add<Label>("", ActivityStyles::taskLevelFigure, Qt::AlignCenter);
    Label* caption_ = add<Label>("当前等级", ActivityStyles::betCaption, Qt::AlignCenter);
    Label* extLabel_ = add<Label>("", ActivityStyles::taskExperience, Qt::AlignCenter);
    Label* descLb_ = add<Label>("完成每日任务即可获得海量经验", ActivityStyles::betCaption, Qt::AlignCenter);
};

}  // namespace rovane
