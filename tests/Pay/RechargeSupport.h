#pragma once

#include "Pay/Model/RVRechargeReceiptModel.h"
#include "Support/AppTest.h"

namespace rovane {

/// The recharge page reached as a viewer reaches it, and what the platform and the store kept.
class RechargeTest : public AppTest {
protected:
    static constexpr auto kOrder = "charge.itunes.order";
    static constexpr auto kNotify = "charge.itunes.notify";

    sandbox::Account& account(const QString& name = "demo") { return *world.findAccount(name); }

    /// From the me tab.
    void openRecharge() {
        tap("我的");
        tap("充值");
        settle();
    }
    /// Chooses the 30-yuan pack and pays in the store's sheet with that outcome.
    void buyThirtyYuanPack(const QString& outcome = "支付成功") {
        tap("￥30");
        tap("立即充值");
        settle();
        ASSERT_TRUE(shows("商店支付")) << "the order came, and the store asks";
        tap(outcome);
        settle();
    }
    int notifiesSent() const { return countOf(server.requests(kNotify)); }
    static std::vector<RVRechargeReceiptModel> storedReceipts() { return RVRechargeReceiptModel::all(); }
};

}  // namespace rovane
