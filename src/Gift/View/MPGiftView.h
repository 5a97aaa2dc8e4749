#pragma once

#include "Gift/View/MPGiftPages.h"

namespace rovane {

/// The gift panel of both rooms: it slides up from the bottom with the page of the room's orientation,
/// and hands the viewer's choice to the room, which checks and sends it.
class MPGiftView : public View {
    Q_OBJECT

public:
    static constexpr int kPortraitHeight = MPGiftPortraitView::kHeight;
    static constexpr int kLandscapeHeight = MPGiftLandscapeView::kHeight;

    explicit MPGiftView(const GiftColorOption& colors);

    /// The room's lists; the panel shows them and gives back indexes into them.
    void setDatas(std::vector<RVGiftModel> gifts);
    void setFireworks(std::vector<RVUseFireworkModel> fireworks);
    void setStorages(const std::vector<RVProp>& storages);
    const std::vector<RVGiftModel>& datas() const { return gifts_; }
    const std::vector<RVUseFireworkModel>& fireworks() const { return fireworks_; }
    void setRoomInfo(const RVRoomInfo& info);
    void cleanData();
    /// The balance line, from the signed-in user's wealth.
    void updateRich();
    void showWithAnimation();
    void showPortrait(bool portrait);
    void hidenGiftViewCompletion(Action completion = {});

    static StyledText getRichText(const GiftColorOption& colors, bool portrait);
    static const QStringList& countChoices();
    const GiftColorOption& option() const { return colors_; }
    /// Which of the count choices the next tap on the chosen gift moves on from.
    int currentNumIndex() const { return currentNumIndex_; }
    void setCurrentNumIndex(int index) { currentNumIndex_ = index; }

    /// The buttons of both pages end here.
    void sendBtnClick(Button* button);
    void fireBtnClick(Button* button, int index);
    void richTap();

    int selectedIndex() const { return portraitView_->selectedIndex(); }
    int count() const { return portraitView_->num().toInt(); }
    MPGiftPortraitView* portraitView() const { return portraitView_; }
    MPGiftLandscapeView* landscapeView() const { return landscapeView_; }

signals:
    void sendGiftIndex(int index, int count);
    void fireIndex(int index);
    void goRecharge();
    /// After a rename card was used, with the new nickname.
    void changeNameSeccessReConnect(const QString& nickname);
    /// After a prop was used, with its kind.
    void propUsed(PropType type);

protected:
    void layoutChildren() override;

private:
    void followUser();
    void press(View* button);
    /// How far below the panel's bottom a page rests while the panel is closed.
    int hiddenDrop(const MPGiftPage* page) const;

    GiftColorOption colors_;
    std::vector<RVGiftModel> gifts_;
    std::vector<RVUseFireworkModel> fireworks_;
    int currentNumIndex_ = 0;
    bool portrait_ = true;
    bool shown_ = false;
    View* maskView_ = add<View>();
    MPGiftPortraitView* portraitView_;
    MPGiftLandscapeView* landscapeView_;
};

}  // namespace rovane
