#include "App/State/RVSession.h"
#include "Common/Model/Router.h"
#include "Pay/DiskWatch.h"
#include "Pay/Model/IAPTool.h"
#include "Pay/Model/PayRoutes.h"
#include "Pay/RechargeSupport.h"
#include "Platform/Desktop/DesktopStoreKit.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

class RechargeTour : public RechargeTest {};

TEST_F(RechargeTour, AViewerBuysThirtyYuanOfGoldAndTheBalanceGrows) {
    launch();
    signIn();
    const qint64 gold = account().gold;
    const qint64 coins = account().coin;
    openRecharge();
    EXPECT_TRUE(shows("请选择充值金额"));
    EXPECT_TRUE(shows(QString(" %1 ").arg(gold))) << "the balance";
    capture("recharge");

    tap("￥30");
    tap("立即充值");
    settle();
    capture("recharge-store-sheet");
    tap("支付成功");
    settle();
    EXPECT_TRUE(shows("充值成功"));
    EXPECT_TRUE(shows("2100金币"));
    EXPECT_TRUE(shows("2100洛凡币"));
    EXPECT_TRUE(shows(RVSession::shared().user().nickname));
    capture("recharge-result");
    EXPECT_EQ(account().gold, gold + 2100);
    EXPECT_EQ(account().coin, coins + 2100) << "the bonus that the receipt promises";

    tap("返回");
    settle();
    EXPECT_EQ(RVSession::shared().user().rich.gold.count, gold + 2100) << "refreshed on coming back";
    EXPECT_TRUE(shows(QString(" %1 ").arg(gold + 2100)));
    ASSERT_EQ(storedReceipts().size(), 1u);
    const RVRechargeReceiptModel receipt = storedReceipts().front();
    EXPECT_EQ(receipt.status, RVRechargeReceiptModel::Accepted);
    EXPECT_EQ(receipt.uid, RVSession::shared().user().uid) << "the buyer";
    EXPECT_FALSE(QString::fromUtf8(receipt.receipt).toUtf8() == receipt.receipt)
        << "the store's bytes, kept although they are not text";
    EXPECT_EQ(sandbox::creditsOfOrder(sandbox, receipt.orderId), 1);

    // An accepted receipt is not sent again when the page is built again.
    server.forgetRequests();
    tap("返回");
    openRecharge();
    EXPECT_EQ(notifiesSent(), 0);
}

/// The store, which notes what SQLite had not yet synced when it was told to finish a purchase.
class WatchingStore : public DesktopStoreKit {
public:
    WatchingStore(const DiskWatch& watch, std::optional<QStringList>& unsyncedAtFinish)
        : watch_(watch), unsyncedAtFinish_(unsyncedAtFinish) {}

    void finishTransaction(const QString& identifier) override {
        unsyncedAtFinish_ = watch_.unsynced();
        DesktopStoreKit::finishTransaction(identifier);
    }

private:
    const DiskWatch& watch_;
    std::optional<QStringList>& unsyncedAtFinish_;
};

TEST_F(RechargeTour, ThreeQuickTapsOnTheButtonMakeOneOrder) {
    launch();
    signIn();
    openRecharge();
    tap("￥30");
    const QPoint button = centerOf(find("立即充值"));
    server.forgetRequests();
    for (int taps = 0; taps < 3; ++taps) {
        pressAt(button);
        lift();
        drain();
        clock.advance(40ms);
    }
    settle();
    EXPECT_EQ(server.requests("charge.itunes.order").size(), 1U);
    EXPECT_TRUE(shows("支付成功")) << "the store's sheet stays up";
}

TEST_F(RechargeTour, APaidReceiptIsOnTheDiskBeforeTheStoreFinishesThePurchase) {
    // Before the client opens its database.
    const DiskWatch watch;
    std::optional<QStringList> unsyncedAtFinish;
    device.provide<StoreKit, WatchingStore>(watch, unsyncedAtFinish);
    launch();
    signIn();
    openRecharge();
    buyThirtyYuanPack();
    EXPECT_TRUE(shows("充值成功"));
    ASSERT_TRUE(unsyncedAtFinish);
    EXPECT_TRUE(unsyncedAtFinish->isEmpty())
        << "a power cut could take " << unsyncedAtFinish->join(", ").toStdString()
        << " once the store has forgotten the purchase; what SQLite did:\n"
        << watch.events().join('\n').toStdString();
    EXPECT_EQ(storedReceipts().size(), 1u);
}

TEST_F(RechargeTour, NothingIsBoughtBeforeTheNoticeIsAccepted) {
    launch();
    signIn();
    openRecharge();
    tap("我已阅读并同意");
    tap("立即充值");
    EXPECT_TRUE(shows("请先阅读提示并接受"));
    settle();
    EXPECT_TRUE(server.requests(kOrder).empty());
}

TEST_F(RechargeTour, AGuestSeesAnEmptyPage) {
    launch();
    Router::shared().open(pages::recharge);
    settle();
    EXPECT_TRUE(shows("充值"));
    EXPECT_FALSE(shows("立即充值"));
    signIn();
    EXPECT_FALSE(shows("立即充值")) << "the page does not fill itself later";
}

TEST_F(RechargeTour, WithoutTheStoresProductsNoOrderIsAsked) {
    device.provide<StoreKit, DesktopStoreKit>(/*answersProducts=*/false);
    launch();
    signIn();
    openRecharge();
    tap("立即充值");
    EXPECT_TRUE(shows("无法找到对应的商品, 请稍后再试"));
    tap("确定");
    settle();
    EXPECT_TRUE(server.requests(kOrder).empty());
}

/// Each of these ends in its alert, leaves no overlay over the page, and keeps what the store was paid.
TEST_F(RechargeTour, AFailedStepSaysSoAndKeepsWhatWasPaid) {
    launch();
    signIn();
    const qint64 gold = account().gold;
    openRecharge();

    // An order without its id: no payment may start.
    server.override(kOrder, sandbox::ok(QJsonObject{{"orderId", ""}}));
    tap("立即充值");
    settle();
    EXPECT_TRUE(shows("获取订单号失败"));
    EXPECT_FALSE(shows("商店支付"));
    tap("确定");
    server.restore(kOrder);

    // The store refuses, with and without a reason.
    buyThirtyYuanPack("支付失败");
    EXPECT_TRUE(shows("购买失败"));
    tap("确定");
    buyThirtyYuanPack("取消");
    EXPECT_FALSE(coveredByPopup(find("立即充值"))) << "no overlay is left over the page";
    buyThirtyYuanPack("恢复购买");
    EXPECT_FALSE(coveredByPopup(find("立即充值")));
    EXPECT_TRUE(storedReceipts().empty());

    // The check answers garbage: the receipt stays, and the next page sends it again.
    server.override(kNotify, sandbox::Response{.body = "<html>"});
    buyThirtyYuanPack();
    EXPECT_TRUE(shows("收据校验中，发生网络错误"));
    capture("recharge-check-failed");
    tap("确定");
    ASSERT_EQ(storedReceipts().size(), 1u);
    EXPECT_EQ(storedReceipts().front().status, RVRechargeReceiptModel::CheckFailed);
    EXPECT_EQ(account().gold, gold);
    server.restore(kNotify);

    // Another user's page sends nothing of it.
    signIn("admin");
    tap("返回");
    openRecharge();
    EXPECT_EQ(notifiesSent(), 1);
    signIn("demo");
    tap("返回");
    openRecharge();
    EXPECT_EQ(notifiesSent(), 2);
    EXPECT_EQ(storedReceipts().front().status, RVRechargeReceiptModel::Accepted);
    EXPECT_EQ(account().gold, gold + 2100);
}

}  // namespace
}  // namespace rovane
