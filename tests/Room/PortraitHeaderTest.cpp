#include "App/State/RVAPIConfig.h"
#include "Room/Model/RoomCommands.h"
#include "Room/View/Portrait/MPAnchorHeader.h"
#include "Room/View/Portrait/MPVistorView.h"
#include "Support/ChatTest.h"
#include "Support/StagePage.h"
#include "Ui/ListView.h"
#include "sandbox/DemoData.h"

namespace rovane {
namespace {

using sandbox::kPortraitRoom;

MPVistorModel vistor(const QString& uid, int gu, const QString& ava = "1") {
    return {.uid = uid, .ava = ava, .gu = gu};
}

QStringList uidsOf(const MPVistorList& list) {
    QStringList uids;
    for (const MPVistorModel& each : list.vistors())
        uids << each.uid;
    return uids;
}

TEST(MPVistorListTest, SkipsIncompleteAndRepeatedViewersAndKeepsTheFirstAnswer) {
    MPVistorList list;
    list.addVistorList({vistor("1", 3), vistor("", 5), vistor("2", 7, ""), vistor("3", 0), vistor("1", 7)});
    EXPECT_EQ(uidsOf(list), QStringList({"3", "1"}));
    EXPECT_EQ(list.vistors()[1].gu, 3) << "a viewer already listed keeps his guard";
    list.addVistorList({vistor("4", 9), vistor("5", 7)});
    EXPECT_EQ(uidsOf(list), QStringList({"3", "4", "1", "5"})) << "9 is no guard";
    EXPECT_EQ(list.shownAt(0).uid, "5") << "the highest guard is shown first";
    list.cleanData();
    list.addVistorList({vistor("6", 1)});
    EXPECT_EQ(uidsOf(list), QStringList({"6"}));
}

TEST(MPVistorListTest, PastAHundredViewersOnlyTheFiftyOfTheLowestGuardsStay) {
    MPVistorList list;
    std::vector<MPVistorModel> batch;
    for (int number = 0; number < 100; ++number)
        batch.push_back(vistor(QString::number(number), number < 60 ? 0 : 5));
    list.addVistorList(batch);
    EXPECT_EQ(list.vistors().size(), 100u) << "a hundred are still kept";
    list.addVistorList({vistor("top", 7)});
    ASSERT_EQ(list.vistors().size(), 50u);
    EXPECT_TRUE(std::ranges::all_of(list.vistors(), [](const MPVistorModel& each) { return each.gu == 0; }));
}

/// The header and the strip on a stage, fed as the portrait room feeds them.
class PortraitHeaderTest : public ChatTest {
protected:
    PortraitHeaderTest() {
        launch();
        page = open<StagePage>();
        page->showRoomBackdrop();
        header =
            page->put<MPAnchorHeader>({10, 26, MPAnchorHeader::kWidthWithFocus, MPAnchorHeader::kHeight});
        vistors = page->put<MPVistorView>({160, 27, 375 - 170, MPVistorView::kHeight});
        RoomCommands{.visitors = [this](const std::vector<MPVistorModel>& batch) {
            vistors->addVistorList(batch);
        }}.subscribe(BarrageTool::shared(), &listener);
    }

    StagePage* page = nullptr;
    MPAnchorHeader* header = nullptr;
    MPVistorView* vistors = nullptr;
};

TEST_F(PortraitHeaderTest, TheHeaderShowsTheRoomAndAsksOnlyToFollow) {
    world.room(kPortraitRoom).online = 23456;
    const RVRoomInfo info = roomInfo(kPortraitRoom);
    header->setData(info);
    settle();
    EXPECT_EQ(header->nickNameText(), world.room(kPortraitRoom).nickname);
    EXPECT_EQ(header->onlinesText(), "2.3万");

    int avatarTaps = 0;
    std::vector<bool> follows;
    QObject::connect(header, &MPAnchorHeader::anchorHeaderAvatarClick, [&] { ++avatarTaps; });
    QObject::connect(header, &MPAnchorHeader::anchorHeaderFocusClick,
                     [&](bool follow) { follows.push_back(follow); });
    tapAt({10 + 2 + 17, 26 + 19});
    tap("订阅");
    tap("订阅");
    EXPECT_EQ(avatarTaps, 1);
    EXPECT_EQ(follows, std::vector<bool>({true, true}));

    header->setOnlinesNum(12345);
    EXPECT_EQ(header->onlinesText(), "1.2万");
    header->cleanData();
    EXPECT_EQ(header->nickNameText(), "直播Live");
    EXPECT_EQ(header->onlinesText(), "") << "empty, not 0";

    RVRoomInfo odd = info;
    odd.online = "很多";
    header->setData(odd);
    EXPECT_EQ(header->onlinesText(), "0");
}

TEST_F(PortraitHeaderTest, TheStripShowsTheRoomsViewersFromTheChatTheHighestGuardsFirst) {
    signIn();
    enter(BarrageTool::shared(), roomInfo(kPortraitRoom));
    ASSERT_TRUE(waitUntil([&] { return !vistors->vistorList().vistors().empty(); }));
    settle();
    const MPVistorList& list = vistors->vistorList();
    EXPECT_EQ(list.shownAt(0).gu, 7);
    EXPECT_EQ(list.vistors().front().gu, 0);
    const QString me = QString::number(world.findAccount("demo")->uid);
    const auto mine = std::ranges::find(list.vistors(), me, &MPVistorModel::uid);
    ASSERT_NE(mine, list.vistors().end()) << "the viewer is among the visitors";
    EXPECT_EQ(mine->gu, 4) << "with the guard that the viewer holds in the room";

    // A command without a list changes nothing; a new room starts from its own viewers.
    const size_t count = list.vistors().size();
    chat.push(kPortraitRoom, {{"cmdid", "noteava"}});
    settle();
    EXPECT_EQ(list.vistors().size(), count);
    vistors->cleanData();
    chat.push(kPortraitRoom,
              {{"cmdid", "noteava"}, {"data", QJsonArray{QJsonObject{{"uid", "42"}, {"ava", "7"}}}}});
    settle();
    EXPECT_EQ(uidsOf(list), QStringList({"42"}));
}

TEST_F(PortraitHeaderTest, AVisitorsAvatarAddressIsSpreadByTheDigestOfTheId) {
    // The MD5 of "12345" is 827ccb0eea8a706c4c34a16891f84e7b.
    const QString address = vistor("12345", 0, "1500000000").avastorURL();
    EXPECT_EQ(address, RVAPIConfig::shared().baseUrl() + "/avatar/82/7cc/12345_1500000000.jpg-medium");
}

}  // namespace
}  // namespace rovane
