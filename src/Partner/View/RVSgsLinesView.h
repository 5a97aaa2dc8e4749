#pragma once

#include "Partner/Model/RVSgsModels.h"
#include "Partner/View/RVSgsAlertView.h"
#include "Ui/View.h"

#include <array>

namespace rovane {

class Label;
class WebImageView;

/// A prize in a slot of the exchange: its picture, its name and its cost.
class RVSgsLinesItemView : public View {
public:
    RVSgsLinesItemView();

    const std::optional<RVSgsRewardModel>& model() const { return model_; }
    void setModel(const RVSgsRewardModel& model);
    /// A slot past the end of a shorter list keeps its look but holds no prize to exchange.
    void forgetModel() { model_.reset(); }

protected:
    void layoutChildren() override;

private:
    std::optional<RVSgsRewardModel> model_;
    View* box_;
    WebImageView* img_;
    Label* descLb_;
    Label* titleLb_;
};

/// The clue exchange: the prizes always on offer above, those of the evening below, each exchanged after a
/// confirmation. Whether the hour and the clues allow it is the server's to say.
class RVSgsLinesView : public View {
    Q_OBJECT

public:
    static constexpr int kHeight = 285;
    static constexpr int kRegularSlots = 3;
    static constexpr int kEveningSlots = 4;

    RVSgsLinesView();

    void refreshData();
    const std::array<RVSgsLinesItemView*, kRegularSlots>& exchangeSlots() const { return exchangeView_; }
    const std::array<RVSgsLinesItemView*, kEveningSlots>& timeExchangeSlots() const {
        return timeExchangeView_;
    }

signals:
    /// True after an exchange that succeeded, false after one that failed.
    void lineUseBlk(bool spent);

protected:
    void layoutChildren() override;

private:
    void didSelect(const RVSgsLinesItemView* slot);
    void exchange(const RVSgsRewardModel& prize);

    std::array<RVSgsLinesItemView*, kRegularSlots> exchangeView_{};
    std::array<RVSgsLinesItemView*, kEveningSlots> timeExchangeView_{};
    Hairline* separator_;
    Label* caption_;
    RVSgsAlertView alt_;
};

}  // namespace rovane
