#pragma once

#include "Activity/Model/RVGuessItemModel.h"
#include "Activity/View/ActivityStyles.h"
#include "Platform/Clock.h"
#include "Ui/Label.h"

#include <optional>

namespace rovane {

class ListView;
class RVGuessBottomView;

/// The room quiz drawer, "直播竞猜", that slides in from the right over the player: the room's quizzes as
/// cards, one answer of one open quiz picked at a time, four amounts to stake and the viewer's coins. It
/// sends the bet itself; the room keeps its records up to date.
class RVGuessView : public View {
public:
    static constexpr int kBodyWidth = 270;

    /// Made hidden; its cards count down from now on.
    RVGuessView();

    const GuessList& dataArr() const { return dataArr_; }
    /// For the room, which changes records in place and then calls `relodData`.
    GuessList& records() { return dataArr_; }
    /// Replaces the quizzes. The pick stays only on its quiz, and only while that is open.
    void setDataArr(GuessList records);
    void relodData();
    /// Asks the server for the viewer's coins.
    void updateCoin();
    void show(bool shown, bool animated);
    bool isShown() const { return shown_; }
    /// Stops the count-down for good.
    void destory();

    /// The quiz that the viewer picked last, while it may still be staked on.
    const std::optional<RVGuessItemModel>& pick() const { return tempModel_; }
    ListView* tableView() const { return tableView_; }
    RVGuessBottomView* bottomView() const { return guessBottomView_; }

protected:
    void layoutChildren() override;

private:
    void clikeCellItem(const RVGuessItemModel& model);
    void payCoinCount(qint64 amount);
    void tick();
    void placeBody();

    GuessList dataArr_;
    std::optional<RVGuessItemModel> tempModel_;
    Timer timer_;
    bool shown_ = false;
    /// A bet on its way: a second confirm meanwhile, a quick second tap, would stake twice.
    bool betting_ = false;
    /// When the last bet was confirmed: a second tap that soon is the same gesture's, however quickly the
    /// first was answered.
    std::optional<Duration> lastBet_;
    /// Off screen, far out until the first showing.
    int bodyOffset_ = 10 * kBodyWidth;
    View* maskView_ = add<View>();
    View* container_ = add<View>(Colors::black(0.7));
    Label* titleLabel_ = container_->add<Label>("直播竞猜", ActivityStyles::quizHeading, Qt::AlignCenter);
    ListView* tableView_;
    RVGuessBottomView* guessBottomView_;
};

}  // namespace rovane
