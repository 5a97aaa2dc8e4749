#include "App/State/RVSession.h"
#include "Pay/RechargeSupport.h"
#include "Platform/Desktop/DesktopStoreKit.h"
#include "sandbox/routes/Routes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QProcess>

#include <iostream>
#include <thread>

namespace rovane {
namespace {

constexpr auto kBuyerSettings = "ROVANE_BUYER_SETTINGS";
constexpr auto kBuyerFolder = "ROVANE_BUYER_FOLDER";
constexpr auto kBuyerStop = "ROVANE_BUYER_STOP";
constexpr auto kReached = "reached\n";

/// Where the buyer stops, from the order to the check's answer.
enum class Stop { Ordered, Purchased, Stored, Notifying, Answered };

const char* nameOf(Stop stop) {
    constexpr std::array names{"Ordered", "Purchased", "Stored", "Notifying", "Answered"};
    return names[size_t(stop)];
}

Stop stopOfBuyer() {
    for (const Stop stop : {Stop::Ordered, Stop::Purchased, Stop::Stored, Stop::Notifying, Stop::Answered}) {
        if (qEnvironmentVariable(kBuyerStop) == nameOf(stop))
            return stop;
    }
    return Stop::Answered;
}

/// How long the buyer, a program of its own that starts a whole client, may take to reach its stop: only
/// a buyer that hangs takes this long.
constexpr Duration kBuyerPatience = 180s;

/// Says that the buyer has come to its stop, and waits there to be killed.
[[noreturn]] void standStill() {
    std::cout << kReached << std::flush;
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

/// Waits to be killed with the event loop running, so that what the client began goes on.
[[noreturn]] void runUntilKilled() {
    for (;;)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// The store, with a stop just after it has written a purchase down and just before the client has
/// finished one.
class StoppingStore : public DesktopStoreKit {
public:
    explicit StoppingStore(Stop stop) : stop_(stop) {}

    void observe(std::function<void(const StoreTransaction&)> updated) override {
        DesktopStoreKit::observe([this, updated](const StoreTransaction& transaction) {
            if (stop_ == Stop::Purchased && transaction.state == StoreTransaction::State::Purchased)
                standStill();
            updated(transaction);
        });
    }
    void finishTransaction(const QString& identifier) override {
        if (stop_ == Stop::Stored)
            standStill();
        DesktopStoreKit::finishTransaction(identifier);
    }

private:
    Stop stop_;
};

/// The client of a program of its own, against the sandbox of the test that started it, in that test's
/// data folder.
class RechargeBuyer : public RechargeTest {
protected:
    RechargeBuyer() {
        sandbox.clientSettings = QJsonDocument::fromJson(qgetenv(kBuyerSettings)).object();
        sharedDataFolder = qEnvironmentVariable(kBuyerFolder);
    }
};

/// Run only by `AKillAtAnyStepLosesNoPurchase`: buys the 30-yuan pack and stops where it is told.
TEST_F(RechargeBuyer, DISABLED_BuysUntilKilled) {
    const Stop stop = stopOfBuyer();
    device.provide<StoreKit, StoppingStore>(stop);
    launch();
    signIn();
    openRecharge();
    tap("￥30");
    tap("立即充值");
    settle();
    ASSERT_TRUE(shows("商店支付"));
    if (stop == Stop::Ordered)
        standStill();
    tap("支付成功");
    // The test holds the check's answer, and kills this program once the check has been asked.
    if (stop == Stop::Notifying)
        runUntilKilled();
    ASSERT_TRUE(waitUntil([] { return shows("2100金币"); }));
    standStill();
}

class RechargeKillTest : public RechargeTest, public testing::WithParamInterface<Stop> {
protected:
    /// Runs the buyer to its stop, and kills it there.
    void buyUntilKilled(Stop stop) {
        // A killed buyer removes nothing of its own: what it makes goes where this test removes it.
        const QTemporaryDir buyersTemporaryFolder;
        QProcess buyer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("TMPDIR", buyersTemporaryFolder.path());
        environment.insert(kBuyerSettings,
                           QJsonDocument(sandbox.clientSettings).toJson(QJsonDocument::Compact));
        environment.insert(kBuyerFolder, dataFolder.path());
        environment.insert(kBuyerStop, nameOf(stop));
        buyer.setProcessEnvironment(environment);
        buyer.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=RechargeBuyer.*", "--gtest_also_run_disabled_tests"});
        QByteArray said;
        // The sandbox answers on this thread: the loop runs while the buyer buys.
        const auto atStop = [&] {
            said += buyer.readAllStandardOutput();
            return said.contains(kReached) || (stop == Stop::Notifying && notifiesSent() > 0);
        };
        // A buyer that ends by itself failed on its way.
        const bool reached =
            waitUntil([&] { return atStop() || buyer.state() == QProcess::NotRunning; }, kBuyerPatience) &&
            atStop();
        // A buyer that has already ended cannot be waited for: what it said tells why it ended.
        if (buyer.state() != QProcess::NotRunning) {
            buyer.kill();
            ASSERT_TRUE(buyer.waitForFinished());
        }
        ASSERT_TRUE(reached) << said.right(2000).toStdString()
                             << buyer.readAllStandardError().right(2000).toStdString();
    }

    /// The orders that the platform has credited, by how often.
    std::vector<int> credits() {
        std::vector<int> found;
        for (const RVRechargeReceiptModel& receipt : storedReceipts())
            found.push_back(sandbox::creditsOfOrder(sandbox, receipt.orderId));
        return found;
    }
};

TEST_P(RechargeKillTest, AKillAtAnyStepLosesNoPurchase) {
    const Stop stop = GetParam();
    const bool paid = stop != Stop::Ordered;
    const qint64 gold = account().gold;
    if (stop == Stop::Notifying)
        server.hold(kNotify);
    buyUntilKilled(stop);
    // The held answer goes to the killed buyer's closed connection. Were it still held, the network would
    // count as at rest while the next start's check was on its way.
    server.release(kNotify);
    const int notifiesBefore = notifiesSent();

    // Another user's start sends none of it.
    launch();
    signIn("admin");
    openRecharge();
    EXPECT_EQ(notifiesSent(), notifiesBefore);
    EXPECT_EQ(account().gold, stop >= Stop::Notifying ? gold + 2100 : gold);

    // The buyer's next start delivers it, and the platform credits it once.
    signIn("demo");
    tap("返回");
    openRecharge();
    EXPECT_EQ(account().gold, paid ? gold + 2100 : gold);
    EXPECT_EQ(credits(), paid ? std::vector{1} : std::vector<int>());
    for (const RVRechargeReceiptModel& receipt : storedReceipts())
        EXPECT_EQ(receipt.status, RVRechargeReceiptModel::Accepted);

    // Once accepted, nothing is sent again.
    const int notifiesAfter = notifiesSent();
    restart();
    openRecharge();
    EXPECT_EQ(notifiesSent(), notifiesAfter);
    EXPECT_EQ(account().gold, paid ? gold + 2100 : gold);
}

INSTANTIATE_TEST_SUITE_P(Steps, RechargeKillTest,
                         testing::Values(Stop::Ordered, Stop::Purchased, Stop::Stored, Stop::Notifying,
                                         Stop::Answered),
                         [](const testing::TestParamInfo<Stop>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace rovane
