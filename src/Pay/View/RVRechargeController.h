#pragma once

#include "Common/View/RVBase2Controller.h"
#include "Pay/Model/IAPTool.h"

namespace rovane {

class Button;
class ListView;

/// Where a signed-in viewer buys gold: the balances, the six packs, the notice to accept and the button
/// that pays. A page opened for a guest stays empty.
class RVRechargeController : public RVBase2Controller {
public:
    RVRechargeController();

    const RVRechargeItem& currentItem() const { return rechargeData_[currentIndex_]; }
    /// Null until the content is built.
    Button* readingProtocalBtn() const { return readingProtocalBtn_; }

    /// The balance as the page writes it: a title, then the amount.
    static StyledText mutableTitle(const QString& title, const TextStyle& titleStyle, const QString& detail,
                                   const TextStyle& detailStyle);

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void layoutChildren() override;

private:
    void addAllSubViews();
    void showPacks();
    void updateUserRich();
    void showRich();
    void choose(int index);
    void rechargeClick();
    void ordered(const StoreProduct& product, const Json& reply);
    void stateChanged(const StoreTransaction& transaction);
    void purchased();

    std::vector<RVRechargeItem> rechargeData_ = IAPTool::getProducts();
    size_t currentIndex_ = 0;
    Button* acountDetailBtn_ = nullptr;
    View* balanceStrip_ = nullptr;
    Label* balanceTitle_ = nullptr;
    Label* goldLabel_ = nullptr;
    Label* coinLabel_ = nullptr;
    View* packArea_ = nullptr;
    Label* chooseLabel_ = nullptr;
    ListView* collectionView_ = nullptr;
    Button* rechargeButton_ = nullptr;
    Button* readingProtocalBtn_ = nullptr;
    Button* protocalBtn_ = nullptr;
    Lifetime purchase_;
};

}  // namespace rovane
