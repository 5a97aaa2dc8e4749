#pragma once

#include "Common/View/Palette.h"
#include "Gift/View/GiftPanelItems.h"
#include "Gift/View/GiftStyles.h"

namespace rovane {

/// A sheet of its own for lighting a firework: the seven on sale, the gold balance and a fire button. It
/// checks the choice and the balance, asks for confirmation, and hands the level to the room.
class RVUseFireworkView : public View {
    Q_OBJECT

public:
    static constexpr int kSheetHeight = 270;

    RVUseFireworkView();

    void showView();
    void closeView();
    void setGoldNum(qint64 gold);

signals:
    void sendUseFirework(qint64 level);
    void goToRecharge();

protected:
    void layoutChildren() override;

private:
    void select(int index);
    void useFirework();

    std::vector<RVUseFireworkModel> giftList_ = RVUseFireworkModel::onSale();
    std::vector<MPFireworkButton*> cells_;
    std::vector<bool> enabled_;
    int selected_ = -1;
    View* mask_ = add<View>(GiftStyles::mask);
    View* sheet_ = add<View>(GiftStyles::sheet);
    View* titleView_;
    Label* titleLabel_;
    View* bottomBar_;
    Label* goldLabel_;
    Button* rechargeBtn_;
    Button* useFireworkBtn_;
};

}  // namespace rovane
