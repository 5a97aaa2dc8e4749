#include "App/State/RVGlobalObject.h"
#include "Network/Barrage/BarrageTool.h"
#include "Room/View/Portrait/MPAnchorInfoController.h"
#include "Support/ChatTest.h"
#include "Ui/Popup.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

/// The anchor card over the screen, as the portrait room opens it, with what it tells the room.
class MPAnchorInfoTest : public ChatTest {
protected:
    MPAnchorInfoTest() { launch(); }

    MPAnchorInfoController* openCard(bool followed = false, bool fansSigned = false,
                                     int roomId = kPortraitRoom) {
        card = MPAnchorInfoController::show(followed, fansSigned, roomInfo(roomId));
        // As the portrait room opens it: a fan in the room's chat, or not.
        card->setViewerIsFan(standing.isFan());
        QObject::connect(card, &MPAnchorInfoController::anchorInfoFoucsClick,
                         [this](bool follow) { told << (follow ? "follow" : "unfollow"); });
        QObject::connect(card, &MPAnchorInfoController::anchorInfoShowLogin, [this] { told << "login"; });
        QObject::connect(card, &MPAnchorInfoController::anchorInfoFansSign, [this] { told << "sign"; });
        QObject::connect(card, &MPAnchorInfoController::showGiftView, [this] { told << "gifts"; });
        QObject::connect(card, &MPAnchorInfoController::showBuyGuard, [this](const RVUserGuardModel& guard) {
            told << QString("guard %1").arg(guard.level);
        });
        settle();
        return card;
    }

    static bool cardIsOpen() { return inSight<MPAnchorInfoController>() != nullptr; }

    QPointer<MPAnchorInfoController> card;
    QStringList told;
};

TEST_F(MPAnchorInfoTest, AGuardShowsItsEndAndOpensThePurchaseForThatGuard) {
    signIn();
    openCard();
    EXPECT_TRUE(shows("粉丝数 : "));
    ASSERT_TRUE(shows(" 将于2026-07-03到期"));
    EXPECT_FALSE(shows("开通守护"));
    tap(" 将于2026-07-03到期");
    settle();
    EXPECT_FALSE(cardIsOpen());
    EXPECT_EQ(told, QStringList({"guard 4"}));
}

TEST_F(MPAnchorInfoTest, TheOpenGuardButtonShowsOnlyUnderReviewAndWithoutARecordSaysSo) {
    signIn();
    const int otherRoom = kPortraitRoom + 1;
    openCard(false, false, otherRoom);
    EXPECT_FALSE(shows("开通守护")) << "no guard and no review";
    EXPECT_FALSE(shows("到期"));
    card->backgroundTap();
    settle();

    RVGlobalObject::shared().setIsReviewed(true);
    openCard(false, false, otherRoom);
    ASSERT_TRUE(shows("开通守护"));
    ASSERT_TRUE(card->guardModel());
    EXPECT_EQ(card->guardModel()->level, 0);
    tap("开通守护");
    settle();
    EXPECT_EQ(told, QStringList({"guard 0"}));
    EXPECT_THAT(eventNames(), testing::Contains("mp_anchorinfo_guard"));

    // A reply without its record leaves the card without one.
    told.clear();
    server.override("user/guard.status", sandbox::ok(QJsonValue()));
    openCard(false, false, otherRoom);
    tap("开通守护");
    EXPECT_TRUE(shows("数据获取失败"));
    EXPECT_TRUE(cardIsOpen());
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(MPAnchorInfoTest, AFailedGuardRequestShowsNoGuardEntry) {
    signIn();
    RVGlobalObject::shared().setIsReviewed(true);
    for (const sandbox::Response& reply : {sandbox::refused("服务繁忙"), sandbox::Response{.broken = true}}) {
        server.override("user/guard.status", reply);
        openCard();
        EXPECT_FALSE(shows("开通守护"));
        EXPECT_FALSE(shows("到期"));
        card->backgroundTap();
        settle();
        server.restore("user/guard.status");
    }
}

TEST_F(MPAnchorInfoTest, TheSubscribeButtonAsksForTheOppositeAndFollowsWhatTheRoomSays) {
    openCard();
    tap("订阅");
    EXPECT_TRUE(find("订阅")) << "the face waits for the room";
    card->setFollowed(true);
    settle();
    tap("已订阅");
    EXPECT_EQ(told, QStringList({"follow", "unfollow"}));

    server.forgetRequests();
    tap("举报");
    EXPECT_TRUE(shows("举报成功"));
    EXPECT_TRUE(server.requests().empty()) << "a report goes nowhere";
    EXPECT_TRUE(server.requests("guard.status").empty()) << "a guest is not asked for a guard";
}

TEST_F(MPAnchorInfoTest, SigningInAsksAGuestToSignInShowsANewcomerTheRulesAndLetsAFanSignOnce) {
    openCard();
    tap("签到");
    EXPECT_EQ(told, QStringList({"login"}));
    EXPECT_TRUE(cardIsOpen()) << "the room closes it";
    card->backgroundTap();
    settle();

    signIn();
    enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
    told.clear();
    openCard();
    tap("签到");
    settle();
    ASSERT_TRUE(shows("签到规则"));
    tap("成为粉丝");
    settle();
    EXPECT_FALSE(cardIsOpen());
    EXPECT_EQ(told, QStringList({"gifts"}));

    chat.push(kPortraitRoom, {{"cmdid", "Level.Fans"}, {"level", 3}});
    ASSERT_TRUE(waitUntil([this] { return standing.fansLevel == "3"; }));
    told.clear();
    openCard();
    tap("签到");
    settle();
    EXPECT_FALSE(cardIsOpen());
    EXPECT_EQ(told, QStringList({"sign"}));

    told.clear();
    openCard(true, true);
    ASSERT_TRUE(find("已签到"));
    tap("已签到");
    settle();
    EXPECT_TRUE(cardIsOpen());
    EXPECT_TRUE(told.isEmpty());
}

TEST_F(MPAnchorInfoTest, OnlyAnAnchorOfGenderTwoIsShownAsMale) {
    for (const auto& [gender, picture] : std::vector<std::pair<int, QString>>{{2, "mp_anchorinfo_male"},
                                                                              {0, "mp_anchorinfo_female"},
                                                                              {1, "mp_anchorinfo_female"},
                                                                              {7, "mp_anchorinfo_female"}}) {
        MPAnchorInfoController shown(false, false);
        RVRoomInfo info;
        info.gender = gender;
        shown.setRoomInfo(info);
        const auto pictures = shown.findChildren<ImageView*>(Qt::FindDirectChildrenOnly);
        EXPECT_TRUE(std::ranges::any_of(pictures, [&](const ImageView* each) {
            return each->picture() == picture;
        })) << gender;
    }
}

}  // namespace
}  // namespace rovane
