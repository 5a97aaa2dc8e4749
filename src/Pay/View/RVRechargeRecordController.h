#pragma once

#include "Common/View/PagedLoader.h"
#include "Common/View/RVBase2Controller.h"
#include "Pay/Model/RVAccountRecords.h"

namespace rovane {

class SegmentedControl;

/// "账户明细": the signed-in user's recharges and gifts of this month and all quiz bets, each segment a list
/// of days that pages by twenty.
class RVRechargeRecordController : public RVBase2Controller {
public:
    enum Segment { Recharges = 0, GiftUses = 1, Bets = 2 };

    RVRechargeRecordController();

protected:
    void layoutChildren() override;

private:
    void segmentedClick(int index);
    void showRecharges();
    void showGiftUses();
    void showBets();

    /// The first day of this month and today, fixed while the page is open.
    const QString curMonthStartStr_;
    const QString curMonthEndStr_;
    View* segmentBar_;
    SegmentedControl* segemented_;
    RVBaseTableView* rechargeTableView_;
    RVBaseTableView* giftUseTableView_;
    RVBaseTableView* guessListTableView_;
    PagedLoader<RVRechargeLogModel> recharges_;
    PagedLoader<RVGiftUseLogModel> giftUses_;
    PagedLoader<RVGuessListModel> bets_;
};

}  // namespace rovane
