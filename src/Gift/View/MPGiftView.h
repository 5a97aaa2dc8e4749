#pragma once

#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Gift/Model/RVProp.h"
#include "Room/Model/RVRoomInfo.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

class SegmentBar;
class WebImageView;
class ImageView;

/// The colours of the gift panel: light in the game room, dark over the portrait room's video.
struct GiftColorOption {
    QColor background;
    QColor name;
    QColor price;
    QColor caption;
    QColor line;

    static GiftColorOption light(bool isLight);
};

/// A gift of the panel's grid: its picture, name and price.
class MPGiftButton : public View {
public:
    MPGiftButton(const RVGiftModel& gift, const GiftColorOption& colors);
    void setSelected(bool selected);

protected:
    void layoutChildren() override;

private:
    WebImageView* picture_;
    Label* name_;
    Label* price_;
};

/// A firework of the panel's grid: greyed when the viewer's tier is too low, its price when selected.
class MPFireworkButton : public View {
public:
    MPFireworkButton(const RVUseFireworkModel& firework, bool allowed, const GiftColorOption& colors);
    void setSelected(bool selected);

protected:
    void layoutChildren() override;

private:
    RVUseFireworkModel firework_;
    bool allowed_;
    GiftColorOption colors_;
    ImageView* icon_;
    Label* name_;
};

/// A prop of the backpack, with how many are held.
class RVStorageButton : public View {
public:
    RVStorageButton(const RVProp& prop, const GiftColorOption& colors);

protected:
    void layoutChildren() override;

private:
    WebImageView* picture_;
    Label* name_;
    Label* count_;
};

/// The gift panel of both rooms: it slides up from the bottom with a page of gifts and a page of
/// fireworks, and hands the viewer's choice to the room, which checks and sends it.
class MPGiftView : public View {
public:
    static constexpr int kPortraitHeight = 270;
    static constexpr int kLandscapeHeight = 138;

    explicit MPGiftView(const GiftColorOption& colors);

    /// The room's lists; the panel shows them and gives back indexes into them.
    void setDatas(std::vector<RVGiftModel> gifts);
    void setFireworks(std::vector<RVUseFireworkModel> fireworks);
    const std::vector<RVUseFireworkModel>& fireworks() const { return fireworks_; }
    void setRoomInfo(const RVRoomInfo& info) { roomInfo_ = info; }
    /// Loads the viewer's holdings into the backpack page.
    void reloadStorages();
    void cleanData();
    /// The balance line, from the signed-in user's wealth.
    void updateRich();
    void showWithAnimation();
    void showPortrait(bool portrait);
    void hidenGiftViewCompletion(Action completion = {});

    static StyledText getRichText(const GiftColorOption& colors);
    static const QStringList& countChoices();

    std::function<void(int index, int count)> sendGiftIndex;
    std::function<void(int index)> fireIndex;
    std::function<void()> goRecharge;
    /// After a prop was used, with its kind.
    std::function<void(PropType)> propUsed;

    int selectedIndex() const { return selectedGift_; }
    int count() const { return countChoices()[currentNumIndex_].toInt(); }

protected:
    void layoutChildren() override;

private:
    void showTab(int tab);
    void rebuildGrid();
    void selectGift(int index);
    void selectFirework(int index);
    void stepCount();
    void press(View* button);
    int pageHeight() const { return portrait_ ? kPortraitHeight : kLandscapeHeight; }
    int columns() const;

    GiftColorOption colors_;
    std::vector<RVGiftModel> gifts_;
    std::vector<RVUseFireworkModel> fireworks_;
    std::vector<RVProp> storages_;
    RVRoomInfo roomInfo_;
    Lifetime storageLoad_;
    int selectedGift_ = -1;
    int selectedFirework_ = -1;
    int currentNumIndex_ = 0;
    int tab_ = 0;
    bool portrait_ = true;
    bool shown_ = false;
    View* mask_ = add<View>();
    View* page_;
    SegmentBar* tabs_;
    View* grid_;
    std::vector<View*> cells_;
    /// Shown once the backpack has loaded without a prop.
    Label* emptyStorage_;
    bool storagesLoaded_ = false;
    Label* rich_;
    Button* countButton_;
    Button* sendButton_;
};

}  // namespace rovane
