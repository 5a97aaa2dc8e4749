#pragma once

#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Gift/Model/RVProp.h"
#include "Room/Model/RVRoomInfo.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "Ui/Style.h"

#include <array>

namespace rovane {

class WebImageView;
class ImageView;

/// One role's colour in each of the panel's two layouts.
struct LayoutColor {
    QColor portrait;
    QColor land;

    QColor in(bool portraitLayout) const { return portraitLayout ? portrait : land; }
};

/// The colours of the gift panel: light in the game room, dark over the portrait room's video. The
/// landscape colours are the same in both.
struct GiftColorOption {
    LayoutColor background;
    LayoutColor name;
    LayoutColor price;
    /// The captions and the coin figure of the balance line.
    LayoutColor richName;
    /// Section titles that are not selected.
    LayoutColor segment;
    LayoutColor separator;
    /// The send and fire buttons while there is nothing to send.
    LayoutColor sendDisabled;

    static GiftColorOption light(bool isLight);
};

/// A gift of the panel's grid: its picture, name and price, and once chosen a mark and the count.
class MPGiftButton : public View {
public:
    MPGiftButton(const RVGiftModel& gift, const QColor& nameColor, const QColor& priceColor);
    /// The badge shows the count chosen for the gift while it is selected.
    void setSelected(bool selected, const QString& badge = {});
    bool isSelected() const { return selected_; }

protected:
    void layoutChildren() override;

private:
    bool selected_ = false;
    QColor nameNormalColor_;
    QColor priceNormalColor_;
    Label* priceLabel_;
    Label* nameLabel_;
    WebImageView* giftIcon_;
    ImageView* selectIcon_;
    Label* numberLabel_;
};

/// A firework of the panel's grid: greyed when the viewer's tier is too low, its price when selected.
class MPFireworkButton : public View {
public:
    struct Look {
        QColor name;
        QColor selectedPrice = Colors::accent;
        /// The price as the offer words it ("2000金币") rather than the bare number.
        bool pricedInWords = false;
    };

    MPFireworkButton(const RVUseFireworkModel& firework, bool allowed, const Look& look);
    void setSelected(bool selected);

protected:
    void layoutChildren() override;

private:
    void showIcon(const QString& state);

    RVUseFireworkModel firework_;
    bool allowed_;
    Look look_;
    Label* normalLabel_;
    Label* selectLabel_;
    ImageView* fireworkIcon_;
    ImageView* selectIcon_;
};

/// A prop of the backpack, with how many are held.
class RVStorageButton : public View {
public:
    RVStorageButton(const RVProp& prop, const QColor& nameColor);

protected:
    void layoutChildren() override;

private:
    Label* normalLabel_;
    WebImageView* storageIcon_;
    Label* numberLabel_;
};

/// The panel's section titles: "礼物", "烟花" and "背包" above the portrait grid, between hairlines, or
/// "礼物", "烟花" and "道具" in the landscape bar. Without fireworks the portrait bar drops their title.
class MPGiftTopBar : public View {
public:
    static constexpr int kTabWidth = 40;

    explicit MPGiftTopBar(const GiftColorOption& colors);

    void showPortrait(bool portrait);
    /// Selects a section without telling `clickType`.
    void setType(int type);
    int type() const { return type_; }
    void setHideFireBtn(bool hide);
    bool isHideFireBtn() const { return hideFireBtn_; }

    std::function<void(int type)> clickType;

protected:
    void layoutChildren() override;
    void paint(QPainter& painter) override;

private:
    void restyle();

    GiftColorOption colors_;
    bool portrait_ = true;
    int type_ = 0;
    bool hideFireBtn_ = false;
    std::array<Button*, 3> tabs_{};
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

    static StyledText getRichText(const GiftColorOption& colors, bool portrait);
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
    void updateSendButtons();
    QString badgeText() const;
    int pageHeight() const { return portrait_ ? kPortraitHeight : kLandscapeHeight; }
    int columns() const;
    int rows() const;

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
    MPGiftTopBar* tabs_;
    View* bar_;
    View* separator_;
    View* grid_;
    std::vector<View*> cells_;
    /// Shown once the backpack has loaded without a prop.
    Label* emptyStorage_;
    bool storagesLoaded_ = false;
    Label* rich_;
    Button* countButton_;
    Button* sendButton_;
    Button* fireButton_;
};

}  // namespace rovane
