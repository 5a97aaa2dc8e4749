#include "Common/Model/ImageLoader.h"
#include "Home/Model/LaunchAds.h"
#include "Home/View/MainAppActiveView.h"
#include "Home/View/RVADView.h"
#include "Room/View/PlayController.h"
#include "Support/AppTest.h"
#include "Ui/StatusBar.h"
#include "sandbox/routes/Routes.h"

namespace rovane {
namespace {

constexpr auto kTimeFormat = "yyyy-MM-dd HH:mm:ss";

/// The launch ad and the launch popup, over two launches and more.
class LaunchAdsTour : public AppTest {
protected:
    LaunchAdsTour() { sandbox::showLaunchAds(sandbox, true); }

    QString fromNow(Duration offset) const {
        return clock.now().addMSecs(offset.count()).toString(kTimeFormat);
    }

    QJsonObject ad(const QString& id, qint64 showTimes = 0) const {
        return {{"id", id},
                {"pic", QJsonObject{{"mobile1x1", ""},
                                    {"other", world.baseUrl + "/pictures/launch/ad-" + id + ".jpg"}}},
                {"startTime", fromNow(-1h)},
                {"endTime", fromNow(24h)},
                {"showTimes", showTimes},
                {"hasShowTimes", 7},
                {"url", "#renwu#"},
                {"title", id}};
    }

    QStringList storedIds() const {
        QStringList ids;
        for (const ADModel& stored : ADManager::shared().storedAds())
            ids.append(stored.ID);
        return ids;
    }

    QString picture(const QString& name) const { return world.baseUrl + "/pictures/launch/" + name + ".jpg"; }

    /// Waits until the launch has brought the demo pictures into the cache.
    void waitForPictures() {
        EXPECT_TRUE(waitUntil([this] {
            return ImageLoader::shared().isOnDisk(picture("ad-weekend")) &&
                   ImageLoader::shared().isOnDisk(picture("active-summer"));
        }));
        settle();
    }

    size_t count(const QString& event) const {
        return std::ranges::count(events, event, &AnalyticsEvent::name);
    }
};

TEST_F(LaunchAdsTour, TheFirstLaunchCachesThePicturesAndTheNextShowsTheAdThenThePopupThatOpensARoom) {
    launch();
    waitForPictures();
    EXPECT_EQ(storedIds(), QStringList{"launch-weekend"});
    EXPECT_EQ(inSight<RVADView>(), nullptr) << "the first launch had no list yet";
    EXPECT_EQ(inSight<MainAppActiveView>(), nullptr);

    restart();
    settle();
    ASSERT_TRUE(inSight<RVADView>());
    ASSERT_TRUE(waitUntil([] { return find("跳过广告") && find("跳过广告")->isVisible(); }));
    EXPECT_FALSE(inSight<StatusBar>()) << "the ad takes the whole screen";
    capture("launch-ad");
    tap("跳过广告");
    advance(1s);
    EXPECT_EQ(inSight<RVADView>(), nullptr);
    EXPECT_TRUE(inSight<StatusBar>());
    EXPECT_EQ(count("launch_img_show"), 1u);

    ASSERT_TRUE(inSight<MainAppActiveView>());
    EXPECT_EQ(count("main_ad_show"), 1u);
    capture("launch-activity-popup");
    EXPECT_LT(colorAt({5, 100}).lightness(), 128) << "the popup dims the screen";
    tapAt(screen().rect().center());
    auto* room = inSight<PlayController>();
    ASSERT_TRUE(room);
    EXPECT_EQ(count("main_ad_click"), 1u);
    EXPECT_EQ(inSight<MainAppActiveView>(), nullptr);
}

TEST_F(LaunchAdsTour, AnAdWhosePictureIsNotCachedShowsNothingAndTakesNoTap) {
    launch();
    waitForPictures();
    ImageLoader::shared().clear();
    restart();
    settle();
    EXPECT_EQ(inSight<RVADView>(), nullptr);
    tapAt(screen().rect().center());
    advance(5s);
    EXPECT_EQ(count("launch_img_show") + count("launch_img_click"), 0u);
    EXPECT_TRUE(waitUntil([this] { return ImageLoader::shared().isOnDisk(picture("ad-weekend")); }))
        << "requested again for a later launch";
}

TEST_F(LaunchAdsTour, AnAdWhosePictureIsNoImageGoesUnseenAndUncounted) {
    QJsonObject broken = ad("broken");
    broken["pic"] = QJsonObject{{"mobile375x667", world.baseUrl + "/ads/undecodable.mp4"}};
    world.launchAds = {broken};
    launch();
    ASSERT_TRUE(
        waitUntil([this] { return ImageLoader::shared().isOnDisk(world.baseUrl + "/ads/undecodable.mp4"); }));
    restart();
    advance(1s);
    EXPECT_EQ(inSight<RVADView>(), nullptr);
    EXPECT_EQ(count("launch_img_show"), 0u) << "nothing was shown";
}

TEST_F(LaunchAdsTour, TheTableFollowsTheListButKeepsWhatItStoredAndCountsEachPick) {
    world.launchAds = {ad("limited", 2)};
    launch();
    ASSERT_TRUE(waitUntil([&] { return storedIds() == QStringList{"limited"}; }));
    EXPECT_EQ(ADManager::shared().storedAds().front().hasShowTimes, 0) << "a new row is uncounted";
    EXPECT_EQ(ADManager::shared().storedAds().front().getADURL({1, 1}),
              world.baseUrl + "/pictures/launch/ad-limited.jpg")
        << "an empty picture for the screen gives way to another";

    // Counts 0, 1 and 2 pass the limit of 2; the pick after that drops the row.
    for (int pick = 1; pick <= 3; ++pick) {
        const std::optional<ADModel> picked = ADManager::shared().checkHaveAdShow();
        ASSERT_TRUE(picked) << pick;
        EXPECT_EQ(picked->hasShowTimes, pick);
    }
    EXPECT_FALSE(ADManager::shared().checkHaveAdShow());
    EXPECT_TRUE(storedIds().isEmpty());

    const auto reload = [this](QJsonArray listed) {
        world.launchAds = std::move(listed);
        ADManager::shared().loadAD({375, 667});
        drain();
    };
    QJsonObject changed = ad("kept");
    reload({ad("kept")});
    changed["endTime"] = fromNow(-1h);
    reload({changed, ad("fresh")});
    EXPECT_EQ(storedIds(), (QStringList{"kept", "fresh"}));
    EXPECT_EQ(ADManager::shared().storedAds().front().endTime, fromNow(24h))
        << "a stored row is not refreshed";

    reload({ad("fresh")});
    EXPECT_EQ(storedIds(), QStringList{"fresh"});
    reload({});
    EXPECT_TRUE(storedIds().isEmpty());
}

TEST(LaunchAdModel, AnAdIsValidWithinItsTimesAndLimit) {
    const QDateTime now(QDate(2026, 6, 15), QTime(12, 0));
    const QString before = now.addSecs(-60).toString(kTimeFormat);
    const QString after = now.addSecs(60).toString(kTimeFormat);
    struct Case {
        QString startTime, endTime;
        qint64 showTimes, hasShowTimes;
        bool valid;
    };
    const std::vector<Case> cases{
        {before, after, 0, 100, true}, {before, after, 2, 2, true},   {before, after, 2, 3, false},
        {after, after, 0, 0, false},   {before, before, 0, 0, false}, {"", after, 0, 0, true},
        {before, "", 0, 0, false},     {before, "soon", 0, 0, false},
    };
    for (const Case& test : cases) {
        const ADModel model{.startTime = test.startTime,
                            .endTime = test.endTime,
                            .showTimes = test.showTimes,
                            .hasShowTimes = test.hasShowTimes};
        EXPECT_EQ(model.isValid(now), test.valid)
            << test.startTime.toStdString() << " " << test.endTime.toStdString() << " " << test.showTimes
            << "/" << test.hasShowTimes;
    }
}

}  // namespace
}  // namespace rovane
