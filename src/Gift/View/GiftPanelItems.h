#pragma once

#include "Gift/Model/RVFireTool.h"
#include "Gift/Model/RVGiftModel.h"
#include "Gift/Model/RVProp.h"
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
    bool isLight() const { return background.portrait == Colors::surface; }
};

/// A gift of the panel's grid: its picture, name and price, and once chosen a mark and the count.
class MPGiftButton : public View {
public:
    MPGiftButton(const QColor& nameColor, const QColor& priceColor);

    void setGiftModel(const RVGiftModel& gift);
    /// The badge shows the count chosen for the gift while it is selected.
    void setSelected(bool selected, const QString& badge = {});
    bool isSelected() const { return selected_; }
    QString badge() const { return numberLabel_->text(); }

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

    explicit MPFireworkButton(const Look& look);

    void setFirework(const RVUseFireworkModel& firework);
    /// A firework above the viewer's tier is greyed and takes no tap.
    void setAllowed(bool allowed);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

protected:
    void layoutChildren() override;

private:
    void showIcon();

    RVUseFireworkModel firework_;
    bool allowed_ = true;
    bool selected_ = false;
    Look look_;
    Label* normalLabel_;
    Label* selectLabel_;
    ImageView* fireworkIcon_;
    ImageView* selectIcon_;
};

/// A prop of the backpack, with how many are held.
class RVStorageButton : public View {
public:
    explicit RVStorageButton(const QColor& nameColor);

    void setPropModel(const RVProp& prop);
    const RVProp& propModel() const { return prop_; }

protected:
    void layoutChildren() override;

private:
    RVProp prop_;
    Label* normalLabel_;
    WebImageView* storageIcon_;
    Label* numberLabel_;
};

/// The section titles above the portrait grid, between hairlines: "礼物", "烟花" and "背包". Without
/// fireworks the bar drops their title and closes up. It lies on the page's ground and has none of its own.
class MPGiftTopBar : public View {
    Q_OBJECT

public:
    static constexpr int kTabWidth = 40;

    explicit MPGiftTopBar(const GiftColorOption& colors);

    /// Selects a section without telling `clickType`, and counts a visit to the fireworks or the backpack.
    void setType(int type);
    /// Only shows the section as selected.
    void showType(int type);
    int type() const { return type_; }
    void setHideFireBtn(bool hide);
    bool isHideFireBtn() const { return hideFireBtn_; }

signals:
    void clickType(int type);

protected:
    void layoutChildren() override;
    void paint(QPainter& painter) override;

private:
    GiftColorOption colors_;
    int type_ = 0;
    bool hideFireBtn_ = false;
    std::array<Button*, 3> tabs_{};
};

}  // namespace rovane
