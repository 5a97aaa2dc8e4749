#pragma once

#include "Activity/Model/RVUserGuardTool.h"
#include "Ui/Button.h"
#include "Ui/Label.h"

namespace rovane {

/// One duration of the picker.
class RVPayMonthBtn : public View {
    Q_OBJECT

public:
    explicit RVPayMonthBtn(const QString& titleStr);
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    QString spokenText() const override { return titleLabel_->text(); }

signals:
    void clicked();

protected:
    void layoutChildren() override { place(titleLabel_).fill(); }

private:
    Label* titleLabel_;
    bool selected_ = false;
};

/// What the viewer pays for a guard option, what is in the account, and what the purchase gains.
class GuardOptionView : public View {
public:
    const GuardPayInfoModel& payInfo() const { return payInfo_; }
    Label* shouldPayLabel() const { return shouldPayLabel_; }
    Label* balanceLabel() const { return balanceLabel_; }
    Label* bottomLale() const { return bottomLale_; }

protected:
    GuardOptionView();
    void showShouldPay(qint64 gold);
    void showGains(qint64 points);
    /// Asks for the viewer's wealth once, and shows it when it comes.
    void updateBalance();

    GuardPayInfoModel payInfo_;
    Label* shouldPayLabel_;
    Label* balanceLabel_;
    Label* bottomLale_;

private:
    void showBalance();

    Lifetime balanceLoad_;
};

/// The months of a level that the viewer opens or renews.
class RVPayGuardMonthView : public GuardOptionView {
public:
    RVPayGuardMonthView(const std::optional<RVUserGuardModel>& guard, int type);

    /// Yes chooses one month; no leaves the durations as they are, beyond reach.
    void setCanSelect(bool canSelect);
    int payMonth() const { return payMonth_; }
    const std::vector<RVPayMonthBtn*>& btnArr() const { return btnArr_; }

protected:
    void layoutChildren() override;

private:
    void btnClick(RVPayMonthBtn* button, int months);
    void updateShouldPay();

    int payMonth_ = 0;
    bool canSelect_ = false;
    Label* title_;
    std::vector<RVPayMonthBtn*> btnArr_;
    RVPayMonthBtn* tempBtn_ = nullptr;
};

/// What raising a running guard to a higher level costs.
class RVPayGuardUpdateView : public GuardOptionView {
public:
    RVPayGuardUpdateView(const RVUserGuardModel& guard, int type);
    Label* descripLabel() const { return descripLabel_; }

protected:
    void layoutChildren() override;

private:
    void updateShouldPay(const RVUserGuardModel& guard, int type);

    Label* descripLabel_;
    Hairline* line_;
};

}  // namespace rovane
