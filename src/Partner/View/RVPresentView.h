#pragma once

#include "Partner/Model/RVPresentWebTool.h"
#include "Ui/View.h"

namespace rovane {

class Button;
class ImageView;
class Label;
class ScrollView;

/// One pack of the gift-pack panel: the time it needs, its short name, and whether it was claimed.
class RVPresentCell : public View {
public:
    RVPresentCell();

    const std::optional<RVPresentInfo>& model() const { return model_; }
    void setModel(const std::optional<RVPresentInfo>& model);
    void setSelected(bool selected);

protected:
    void layoutChildren() override;

private:
    std::optional<RVPresentInfo> model_;
    View* mainView_;
    ImageView* bag_;
    Label* maskLabel_;
    Label* hint_;
    Label* timeLabel_;
    Label* levelLabel_;
};

/// The watch-time gift packs of the day, side by side, with the claim button and the rules. The claim
/// itself is the room's (`presentWanted`).
class RVPresentView : public View {
    Q_OBJECT

public:
    static constexpr int kPlaceholderCells = 4;

    /// `endY` is the panel's top while it shows.
    explicit RVPresentView(int endY);

    void setGameName(const QString& name);
    const QString& gameName() const { return gameName_; }
    void updateSubviewsWithModels(const RVPresentList& packs);
    void showWithAnimation();
    void hideWithAnimation();
    bool isShown() const { return isVisible() && !hiding_; }

    void recievePresent();
    /// A claim was granted: the pack of that level is marked claimed.
    void markClaimed(const QString& needTime);

    Label* titleLabel() const { return titleLabel_; }
    Label* bottomContentLabel() const { return bottomContentLabel_; }
    const std::vector<RVPresentCell*>& cells() const { return cells_; }
    void selectCell(int index);

signals:
    void presentWanted(const QString& level);

protected:
    void layoutChildren() override;

private:
    void reloadCells();

    int startY_ = 0;
    int endY_;
    QString gameName_;
    std::optional<RVPresentList> dataArr_;
    std::optional<int> selected_;
    ScrollView* scroll_;
    View* header_;
    ImageView* logo_;
    Label* titleLabel_;
    Button* close_;
    Hairline* topLine_;
    View* grid_;
    std::vector<RVPresentCell*> cells_;
    Button* claim_;
    Hairline* middleLine_;
    Label* detailsHeading_;
    Label* bottomContentLabel_;
    bool hiding_ = false;
};

}  // namespace rovane
