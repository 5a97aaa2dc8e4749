#include "App/State/RVAPIConfig.h"
#include "Web/Model/VideoAd.h"

#include <gtest/gtest.h>

namespace rovane {
namespace {

TEST(VideoAdTest, TheTagsPlaceholdersAreFilledInAnyLetterCaseAndUnescaped) {
    Scope app;
    app.provide<RVAPIConfig>(
        QJsonObject{{"baseUrl", "https://www.rovane.tv"}, {"apiBaseUrl", "https://api.rovane.tv"}});
    const struct {
        QString source;
        QString address;
    } cases[] = {
        {"http://ad.test/t?r=[roomId]&d=[device]&k=[tid]&u=[referrer_url]",
         "http://ad.test/t?r=100&d=iphone&k=B&u=www.rovane.tv/abc?x=1&y"},
        {"http://ad.test/[ROOMID]/[Device]/[TID]/[Referrer_URL]",
         "http://ad.test/100/iphone/B/www.rovane.tv/abc?x=1&y"},
        {"http://ad.test/[tid]-[tid]", "http://ad.test/B-B"},
        {"http://ad.test/plain?q=1", "http://ad.test/plain?q=1"},
    };
    for (const auto& [source, address] : cases)
        EXPECT_EQ(videoAdTagAddress(source, "100", "B", "/abc?x=1&y"), address) << source.toStdString();
    EXPECT_EQ(videoAdTagAddress("k=[tid]&r=[roomId]", {}, {}, {}), "k=&r=");
}

TEST(VideoAdTest, OnlyAWebClipWithARunningTimeIsAnAd) {
    const struct {
        QByteArray reply;
        bool isAd;
    } cases[] = {
        {R"({"clip": "http://ad.test/a.mp4", "seconds": 5})", true},
        {R"({"clip": "https://ad.test/a.m3u8", "seconds": "120"})", true},
        {R"({"clip": "http://ad.test/a.mp4", "seconds": 121})", false},
        {R"({"clip": "http://ad.test/a.mp4", "seconds": 0})", false},
        {R"({"clip": "http://ad.test/a.mp4"})", false},
        {R"({"clip": "file:///etc/passwd", "seconds": 5})", false},
        {R"({"clip": "javascript:void", "seconds": 5})", false},
        {R"({"clip": "http:///a.mp4", "seconds": 5})", false},
        {R"({"seconds": 5})", false},
        {"<html>not an ad", false},
        {"", false},
    };
    for (const auto& [reply, isAd] : cases)
        EXPECT_EQ(VideoAd::fromReply(reply).has_value(), isAd) << reply.toStdString();
    EXPECT_EQ(VideoAd::fromReply(R"({"clip": "http://ad.test/a.mp4", "seconds": 5})")->length,
              std::chrono::seconds(5));
}

TEST(VideoAdTest, AnOrderIsTakenByKindAndOnlyTheCountdownKindWaits) {
    const struct {
        QString kind;
        bool inGameRoom;
        bool inPortraitRoom;
    } kinds[] = {
        {"A", true, true},  {"B", true, true},   {"C", true, false},
        {"AB", true, true}, {"BC", true, false}, {"ABC", true, false},
        {"", false, false}, {"D", false, false}, {"AC", false, false},
    };
    for (const auto& [kind, inGameRoom, inPortraitRoom] : kinds) {
        const VideoAdOrder order{.kind = kind};
        EXPECT_EQ(order.isAccepted("ABC"), inGameRoom) << kind.toStdString();
        EXPECT_EQ(order.isAccepted("AB"), inPortraitRoom) << kind.toStdString();
    }
    const VideoAdOrder countdown = VideoAdOrder::fromCommand({{"tid", "B"}, {"delaytime", 8}});
    EXPECT_TRUE(countdown.isCountdown());
    EXPECT_EQ(countdown.countdown(), 8);
    EXPECT_EQ(VideoAdOrder::fromCommand({{"tid", "B"}}).countdown(), 15);
    EXPECT_EQ(VideoAdOrder::fromCommand({{"tid", "B"}, {"delaytime", 0}}).countdown(), 15);
    EXPECT_FALSE(VideoAdOrder::fromCommand({{"tid", "A"}, {"delaytime", 8}}).isCountdown());
}

}  // namespace
}  // namespace rovane
