#include "Room/View/RoomMoreMenu.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/LotteryChances.h"
#include "Activity/Model/LotteryEntry.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Chat/View/RVMoreView.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Mine/Model/MineRoutes.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomGifts.h"
#include "Web/Model/WebRoutes.h"

namespace rovane {
namespace {

/// The emoticon keyboard's links: the mascot's introduction, and unlocking the mascot's emoticons.
constexpr int kMascotIntroductionLink = 0;
constexpr int kMascotUnlockLink = 1;
/// The announcement that introduces the mascot's emoticons.
constexpr auto kMascotAnnouncement = "630";

}  // namespace

RoomMoreMenu::RoomMoreMenu(RVMoreView& panel, const VideoPlayer& player, RoomGifts& gifts,
                           const RoomSession& session)
    : panel_(panel), player_(player), gifts_(gifts), session_(session) {
    connect(&lottery_, &LotteryCountdown::loaded, this, &RoomMoreMenu::startCountdown);
    connect(&lottery_, &LotteryCountdown::changed, this, &RoomMoreMenu::showLottery);
    connect(&lottery_, &LotteryCountdown::chanceGranted, this, [this] { emit rewardWaiting(true); });
    // Also after the task centre closes, which asks for the tasks again.
    connect(&RVTaskDataTool::shared(), &RVTaskDataTool::loaded, this, &RoomMoreMenu::showTaskMarks);
}

void RoomMoreMenu::loadRewards() {
    if (!RVSession::shared().isLogin())
        return;
    lottery_.load(session_.config().ID, session_.load());
    RVTaskDataTool::shared().requestTaskData();
}

void RoomMoreMenu::showLottery() {
    if (!RVSession::shared().isLogin())
        return panel_.setTimeHideWithType(RVMoreView::SlotMachine, true);
    const RVLotteryInfo& lottery = LotteryChances::shared().info();
    panel_.setChanceWithType(RVMoreView::SlotMachine, lottery.chance);
    panel_.setTimeHideWithType(RVMoreView::SlotMachine, lottery.lefttime < 1);
    panel_.setTimeRemainWithType(RVMoreView::SlotMachine, lottery.lefttime);
}

void RoomMoreMenu::startCountdown() {
    showLottery();
    if (!RVSession::shared().isLogin())
        return;
    emit rewardWaiting(RVTaskDataTool::shared().hasReward() || LotteryChances::shared().info().chance >= 1);
    lottery_.start();
}

void RoomMoreMenu::showTaskMarks(const RVTaskDataTool::Tasks& tasks) {
    if (!RVSession::shared().isLogin())
        return;
    const bool waiting = !tasks.claimable.empty();
    // The picture of a hundred says "many".
    constexpr int kManyRewards = 100;
    panel_.setChanceWithType(RVMoreView::TaskCentre, waiting ? kManyRewards : 0);
    emit rewardWaiting(waiting);
}

void RoomMoreMenu::refresh() {
    RVStatTool::trackEvent("gamelive_keyboard_more");
    // The dot points to the panel, which is now open.
    if (RVSession::shared().isLogin())
        emit rewardWaiting(false);
    showLottery();
    panel_.setIconHidden(!session_.standing().isManager(), RVMoreView::MuteList);
}

void RoomMoreMenu::chosen(int item) {
    switch (item) {
    case RVMoreView::SlotMachine:
        RVStatTool::trackEvent("gamelive_keyboard_tiger");
        return LotteryEntry::open();
    case RVMoreView::TaskCentre:
        if (!RVSession::shared().isLogin())
            return Router::shared().open(pages::loginGate, "你还未登陆");
        return Router::shared().open(pages::roomTaskCentre);
    case RVMoreView::ChatMode:
        RVStatTool::trackEvent("live_chat_mode");
        emit chatModeWanted();
        return;
    case RVMoreView::Settings:
        return Router::shared().open(pages::settings);
    case RVMoreView::Recharge:
        RVStatTool::trackEvent("gamelive_recharge");
        return gifts_.goRecharge();
    case RVMoreView::MuteList:
        return showBlockUserList();
    case RVMoreView::PartnerGift:
    case RVMoreView::PartnerGame:
        emit partnerEntryChosen(RVMoreView::Item(item));
        return;
    }
}

void RoomMoreMenu::emojiLinkChosen(int link) {
    if (link == kMascotIntroductionLink)
        return Router::shared().open(pages::announcement, kMascotAnnouncement);
    if (link != kMascotUnlockLink)
        return;
    // The mascot's pack is unlocked by playing on the platform's site, which needs the viewer.
    RVSession& session = RVSession::shared();
    if (!session.isLogin())
        return Router::shared().open(pages::loginGate, "登录以后可以玩游戏领取凡娘表情");
    const QString address = RVAPIConfig::shared().mobileSite() +
                            "/act/fanniang/h/index.html?imeifrom=1&sid=" + session.user().token;
    Router::shared().open(
        pages::webPage,
        {.address = address, .title = "凡娘表情领养中心", .opening = WebAddress::Opening::PresentedAlone});
}

void RoomMoreMenu::showBlockUserList() {
    // Below the player, over the rest of the room's page.
    const QWidget& room = *player_.parentWidget();
    RVBlockUserViewController::showForViewer(session_.config().ID, session_.standing().isManager(),
                                             {room.width(), room.height() - player_.geometry().bottom() - 1});
}

}  // namespace rovane
