#pragma once

#include "Ui/View.h"

#include <array>

namespace rovane {

class Button;
class Label;

/// The "more" panel under the game room's chat bar: a grid of the room's functions. The room chooses which
/// show and gives some of them a count-down or a badge; a tap reports the item.
class RVMoreView : public View {
    Q_OBJECT

public:
    enum Item {
        SlotMachine = 0,
        TaskCentre = 1,
        ChatMode = 2,
        Settings = 3,
        Recharge = 4,
        PartnerGift = 5,
        PartnerGame = 6,
        MuteList = 7,
    };
    static constexpr int kItemCount = 8;
    static constexpr int kHeight = 205;

    RVMoreView();

    void setIconHidden(bool hidden, Item item);
    bool isIconShown(Item item) const { return shown_[item]; }
    /// Off while the room is in chat-only mode, when the item offers the video back.
    void setChatMode(bool chatMode);
    /// For the items with a count-down: how many chances are left, badged over the icon.
    void setChanceWithType(Item item, int chance);
    /// For the items with a count-down: the item looks pressed exactly while its time shows.
    void setTimeHideWithType(Item item, bool hidden);
    void setTimeRemainWithType(Item item, int seconds);
    Button* icon(Item item) const { return icons_[item]; }

signals:
    void moreViewType(RVMoreView::Item item);

protected:
    void layoutChildren() override;

private:
    struct CountDown {
        View* circle;
        Label* time;
        View* remain;
    };
    static bool hasCountDown(Item item);

    std::array<Button*, kItemCount> icons_{};
    std::array<bool, kItemCount> shown_{};
    std::array<std::optional<CountDown>, kItemCount> countDowns_;
    Hairline* separator_;
};

}  // namespace rovane
