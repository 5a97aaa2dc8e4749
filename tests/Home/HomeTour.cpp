#include "Home/Model/Channel.h"
#include "Home/Model/RVReverseProgramModel.h"
#include "Home/View/ChannelEditView.h"
#include "Home/View/HomeController.h"
#include "Home/View/RoomListPage.h"
#include "Platform/Desktop/DesktopCalendar.h"
#include "Room/View/PlayController.h"
#include "Support/AppTest.h"

#include <QSignalSpy>

namespace rovane {
namespace {

class HomeTour : public AppTest {
protected:
    /// Of the views in sight that say the text, the one highest on the screen, or the lowest.
    static View* saying(const QString& text, bool highest) {
        View* found = nullptr;
        for (View* view : allInSight<View>()) {
            const bool better = !found || (centerOf(view).y() < centerOf(found).y()) == highest;
            if (view->spokenText() == text && better)
                found = view;
        }
        return found;
    }

    static View* firstSaying(const QString& text) { return saying(text, true); }
    static View* lastSaying(const QString& text) { return saying(text, false); }
};

QStringList roomIdsOf(const QString& text) {
    QStringList ids = text.split(',');
    ids.sort();
    return ids;
}

TEST_F(HomeTour, RecommendationsSwapABatchAndOpenRooms) {
    launch();
    capture("home-recommend");
    ASSERT_TRUE(shows("热门推荐"));
    EXPECT_TRUE(shows("秋季赛半决赛 今晚开战"));
    EXPECT_FALSE(shows("新人报到"));

    // The four most watched rooms.
    const QStringList before{"108", "114", "132", "154"};
    tap("换一批");
    const auto swaps = server.requests("touch/v2.1/index/hot.json");
    ASSERT_EQ(swaps.size(), 1U);
    EXPECT_EQ(roomIdsOf(swaps.back().value("roomIds")), before);
    EXPECT_TRUE(eventNames().contains("home_replace"));
    EXPECT_FALSE(shows("狙神老K"));
    capture("home-swapped");

    tap("漂移大叔");
    PlayController* room = inSight<PlayController>();
    ASSERT_TRUE(room);
    room->closedControllerWithSuspendShow(false);
    settle();

    scrollTo("竞技热榜");
    capture("home-recommend-more");
    const View* more = lastSaying("更多精彩内容");
    ASSERT_TRUE(more);
    tap(more);
    EXPECT_EQ(server.requests("static/v2.1/chan/live/301/20/1.json").size(), 1U);
    capture("game-channel");
    EXPECT_TRUE(shows("竞技热榜"));
}

TEST_F(HomeTour, TheHomeTabRefreshesTheBackpacksPropsWhenItLoads) {
    launch();
    drain();
    // One request at start-up, one with the home tab's games.
    EXPECT_EQ(server.requests("user/prop.propList").size(), 2U);
}

TEST_F(HomeTour, ABatchOfOneRoomLeavesTheOtherSlotEmpty) {
    server.override("index/hot.json", [this](const sandbox::Request&) {
        return sandbox::ok(QJsonObject{{"120", world.itemJson(world.room(120))}});
    });
    launch();
    tap("换一批");
    EXPECT_TRUE(shows("建筑师木木"));
    EXPECT_FALSE(shows("狙神老K"));
    const QPoint onTheRight = centerOf(find("建筑师木木")) + QPoint(188, -40);
    tapAt(onTheRight);
    EXPECT_FALSE(shows("暂未开放"));
}

TEST_F(HomeTour, AChannelPagesThroughItsRooms) {
    launch();
    tap("全部直播");
    capture("home-all-live");
    EXPECT_EQ(server.requests("static/v2.1/live/list/20/1.json").size(), 1U);
    for (int drags = 0; drags < 60 && server.requests("live/list/20/5.json").empty(); ++drags)
        drag({200, 560}, {200, 160});
    // 62 rooms: the fifth page is empty and ends the list.
    for (int page = 2; page <= 5; ++page)
        EXPECT_EQ(server.requests(QString("static/v2.1/live/list/20/%1.json").arg(page)).size(), 1U);
    for (int drags = 0; drags < 3; ++drags)
        drag({200, 500}, {200, 200});
    EXPECT_TRUE(server.requests("static/v2.1/live/list/20/6.json").empty());
    EXPECT_TRUE(shows("没有更多了"));
    capture("home-all-live-end");
}

TEST_F(HomeTour, TheServerDownShowsTheStoredPageAndAPullRecovers) {
    launch();
    tap("全部直播");
    quit();
    server.drop("static/v2.1");
    server.drop("static/v2.2");
    launch();
    EXPECT_TRUE(shows("热门推荐"));
    tap("峡谷之巅");
    EXPECT_TRUE(shows("网络错误"));
    capture("home-channel-offline");
    tap("全部直播");
    EXPECT_TRUE(shows("老猫打野"));

    server.restore("static/v2.1");
    tap("峡谷之巅");
    drag({200, 200}, {200, 500});
    EXPECT_TRUE(shows("阿泽Zed"));
}

TEST_F(HomeTour, ChannelsAreReorderedByDraggingAndStaySo) {
    launch();
    EXPECT_EQ(getNameWithObjects(ChannelTool::getDataForTop(true).value()),
              (QStringList{"推荐", "全部直播", "峡谷之巅", "群英牌局", "主机单机", "极速飞车"}));
    tap(find("频道管理"));
    capture("channel-editor");
    auto* editor = inSight<ChannelEditView>();
    ASSERT_TRUE(editor);

    // A long press on a locked channel enters edit mode, and picks nothing up.
    pressAt(centerOf(find("推荐")));
    advance(1s);
    release();
    settle();
    EXPECT_TRUE(editor->isEditing());
    EXPECT_TRUE(shows("我的游戏(拖动排序)"));
    capture("channel-editor-editing");

    pressAt(centerOf(find("极速飞车")));
    advance(1s);
    moveTo(centerOf(find("全部直播")) + QPoint(4, 0));
    moveTo(centerOf(find("峡谷之巅")));
    capture("channel-editor-dragging");
    release();
    settle();
    tap("完成");
    tap(find("关闭"));
    EXPECT_TRUE(shows("推荐"));
    EXPECT_TRUE(shows("全部直播"));

    restart();
    EXPECT_EQ(getNameWithObjects(ChannelTool::getDataForTop(true).value()),
              (QStringList{"推荐", "全部直播", "极速飞车", "峡谷之巅", "群英牌局", "主机单机"}));
    capture("home-reordered");
}

TEST_F(HomeTour, TheEditorAddsAndRemovesChannels) {
    launch();
    tap(find("频道管理"));
    tap("编辑");
    tap("荒岛求生");
    tap("群英牌局");
    capture("channel-editor-changed");
    tap("完成");
    tap(find("关闭"));
    EXPECT_FALSE(shows("群英牌局"));
    auto* home = inSight<HomeController>();
    const ChannelLists& lists = home->channels();
    EXPECT_EQ(lists.top.back().name, "荒岛求生");
    EXPECT_EQ(lists.bottom.front().name, "群英牌局");

    // A channel that comes back gets back its page, with the rooms it had.
    tap("峡谷之巅");
    const View* page = home->contentView()->pageAt(2);
    tap(find("频道管理"));
    tap("编辑");
    tap("峡谷之巅");
    tap("峡谷之巅");
    tap("完成");
    tap(find("关闭"));
    EXPECT_EQ(getNameWithObjects(lists.top).last(), "峡谷之巅");
    home->contentView()->setCurrentIndex(countOf(lists.top) - 1);
    settle();
    EXPECT_EQ(home->contentView()->pageAt(countOf(lists.top) - 1), page);
    EXPECT_TRUE(shows("老猫打野"));
    EXPECT_EQ(server.requests("static/v2.1/game/live/6/20/1.json").size(), 1U);
}

TEST_F(HomeTour, TheEditorIsFilledWhenOpenedAndReportsAChangeOnlyWhenThereWasOne) {
    launch();
    auto* editor = inSight<HomeController>()->channelEditView();
    QSignalSpy hiding(editor, &ChannelEditView::channelWillHideChannelEditView);
    QSignalSpy finished(editor, &ChannelEditView::channelFinishEdit);
    // Until it is opened the panel holds no channels, so that the start lays out none of them.
    const auto channelCells = [editor] {
        return std::ranges::count_if(editor->findChildren<QWidget*>(),
                                     [](QWidget* child) { return dynamic_cast<ChannelCell*>(child); });
    };
    EXPECT_EQ(channelCells(), 0);
    tap(find("频道管理"));
    EXPECT_GT(channelCells(), 0);
    tap(find("关闭"));
    EXPECT_EQ(hiding.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(editor->isVisible());

    // Even the channel on show counts as a choice.
    tap(find("频道管理"));
    tap(static_cast<View*>(find("推荐")->parentWidget()));
    EXPECT_EQ(hiding.count(), 2);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(HomeTour, AGameThatIsNotAChannelOpensItsOwnPage) {
    launch();
    tap(find("频道管理"));
    tap("荒岛求生");
    EXPECT_TRUE(shows("狙神老K"));
    EXPECT_EQ(server.requests("static/v2.1/game/live/21/20/1.json").size(), 1U);
    tap(find("返回"));
    EXPECT_TRUE(shows("我的游戏"));
}

TEST_F(HomeTour, TheEditorsCellsShowWhatEditModeAllows) {
    launch();
    tap(find("频道管理"));
    const auto colorOf = [](const QString& name) { return static_cast<Label*>(find(name))->textColor(); };
    EXPECT_EQ(colorOf("推荐"), QColor(0, 166, 237));
    EXPECT_EQ(colorOf("全部直播"), Colors::text);
    tap("编辑");
    EXPECT_EQ(colorOf("推荐"), QColor(0, 166, 237));
    EXPECT_EQ(colorOf("全部直播"), Colors::secondaryText);
    EXPECT_TRUE(shows("（点击添加游戏）"));
    tap("完成");
    EXPECT_EQ(colorOf("全部直播"), Colors::text);
    EXPECT_FALSE(shows("（点击添加游戏）"));
}

TEST_F(HomeTour, ProgrammesAreReservedInTheCalendarAndCancelled) {
    launch();
    ASSERT_TRUE(shows("预告"));
    tap("预告");
    capture("programmes");
    ASSERT_TRUE(shows("今天 20:30    15人已预订"));
    EXPECT_TRUE(shows("正在直播"));
    scrollTo("星秀周末音乐会");

    View* reserve = firstSaying("预订");
    ASSERT_TRUE(reserve);
    tap(reserve);
    capture("calendar-permission");
    tap("允许访问日历");
    EXPECT_TRUE(shows("预订成功，节目开始通知您"));
    EXPECT_TRUE(shows("今天 20:30    16人已预订"));
    EXPECT_TRUE(shows("已预订"));
    EXPECT_EQ(server.requests("public/program/subscribe").size(), 1U);
    capture("programme-reserved");

    restart();
    tap("预告");
    EXPECT_TRUE(shows("已预订"));
    tap("已预订");
    EXPECT_TRUE(shows("已取消预订"));
    EXPECT_TRUE(shows("今天 20:30    15人已预订"));
}

TEST_F(HomeTour, TheProgrammeStripReservesAndShowsItWhereverItHasMoved) {
    launch();
    EXPECT_TRUE(shows("峡谷之巅秋季赛 · 半决赛"));
    advance(4s);
    ASSERT_TRUE(shows("星秀周末音乐会"));
    capture("programme-strip");
    tap("预订");
    tap("允许访问日历");
    EXPECT_TRUE(shows("预订成功，节目开始通知您"));
    EXPECT_TRUE(shows("已预订"));

    // Round the strip goes, and the programme still shows as reserved when it comes back.
    advance(20s);
    ASSERT_TRUE(shows("星秀周末音乐会"));
    EXPECT_TRUE(shows("已预订"));
    tap("已预订");
    EXPECT_TRUE(shows("已取消预订"));
    EXPECT_TRUE(RVProgramReverseManager::localReverseArray().isEmpty());
}

TEST_F(HomeTour, ARefusedCalendarSaysWhereToAllowIt) {
    launch();
    tap("预告");
    View* reserve = firstSaying("预订");
    ASSERT_TRUE(reserve);
    tap(reserve);
    tap("不允许");
    EXPECT_TRUE(shows("暂时无法打开日历"));
    capture("calendar-refused");
    tap("去设置");
    EXPECT_EQ(openedAddresses, QStringList{"settings"});
    dynamic_cast<DesktopCalendar&>(CalendarKit::shared()).setAccess(true);
    tap(reserve);
    EXPECT_TRUE(shows("预订成功，节目开始通知您"));
}

TEST_F(HomeTour, AProgrammeListThatComesBackEmptySaysSo) {
    launch();
    tap("预告");
    server.override("program/app.json", sandbox::ok(QJsonArray()));
    drag({200, 150}, {200, 450});
    EXPECT_TRUE(shows("暂无数据"));
}

TEST_F(HomeTour, TheRankingButtonShowsTheLeaderboards) {
    launch();
    tap(find("排行榜"));
    capture("rankings");
    EXPECT_TRUE(shows("本周收礼"));
    tap("土豪榜");
    capture("rankings-spenders");
    EXPECT_TRUE(shows("本周贡献"));
}

}  // namespace
}  // namespace rovane
