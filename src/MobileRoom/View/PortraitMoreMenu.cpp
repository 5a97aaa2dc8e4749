#include "MobileRoom/View/PortraitMoreMenu.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/LotteryEntry.h"
#include "App/State/RVSession.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Common/Model/Router.h"
#include "MobileRoom/View/PortraitLayout.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Network/Barrage/BarrageTool.h"
#include "Player/View/MPPlayer.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Ui/Page.h"

namespace rovane {
namespace {

/// The mute list opens this far from the top.
constexpr int kBlockListTop = 260;

bool chatSignedIn() {
    return RVSession::shared().isLogin() && BarrageTool::shared().connectState() == BarrageState::SignedIn;
}

}  // namespace

PortraitMoreMenu::PortraitMoreMenu(PortraitLayout& layout, PortraitPlayback& playback,
                                   const RoomSession& session)
    : layout_(layout), playback_(playback), session_(session) {}

MPMoreView* PortraitMoreMenu::menu() const {
    return layout_.moreView();
}

void PortraitMoreMenu::open() {
    if (!menu())
        connect(&layout_.openMoreView(), &MPMoreView::clickMPMoreType, this, &PortraitMoreMenu::chosen);
    MPMoreView* opened = menu();
    opened->updateAudioMode(layout_.player()->playerView()->isAudioMode());
    opened->showBlockIcon(RVBlockUserViewController::viewerManages());
    opened->raise();
    opened->show(true, true);
    // The entries exist once the opened menu is laid out.
    opened->layoutNow();
    if (chatSignedIn())
        showLottery();
}

void PortraitMoreMenu::loadLottery() {
    LiveTool::getLotteryInfo(session_.config().ID,
                             {
                                 .owner = session_.load(),
                                 .success =
                                     [this](const Json& reply) {
                                         if (!reply["data"].isObject())
                                             return;
                                         RVSession::shared().updateUser([&reply](RVUser& user) {
                                             user.lotteryInfo = RVLotteryInfo::fromJson(reply["data"]);
                                         });
                                         startCountdown();
                                     },
                             });
}

void PortraitMoreMenu::startCountdown() {
    if (!RVSession::shared().isLogin())
        return;
    const int left = RVSession::shared().user().lotteryInfo.lefttime;
    if (left > 0 && menu())
        menu()->updateTigerTime(left);
    if (chatSignedIn() && left > 0 && !countdown_.isActive())
        countdown_.startRepeating(1s, [this] { tick(); });
}

void PortraitMoreMenu::tick() {
    // Time away from the chat does not count.
    if (!chatSignedIn())
        return;
    bool earnsMore = true;
    RVSession::shared().updateUser([&earnsMore](RVUser& user) { earnsMore = user.lotteryInfo.countDown(); });
    if (!earnsMore)
        countdown_.stop();
    if (menu())
        showLottery();
}

void PortraitMoreMenu::showLottery() {
    const RVLotteryInfo& lottery = RVSession::shared().user().lotteryInfo;
    menu()->updateTigerChance(lottery.chance);
    menu()->updateTigerTime(lottery.lefttime);
}

void PortraitMoreMenu::chosen(int entry) {
    const auto openSignedIn = [](Route<> page, const QString& reason) {
        if (RVSession::shared().isLogin())
            Router::shared().open(page);
        else
            Router::shared().open(pages::loginGate, reason);
    };
    switch (entry) {
    case MPMoreCell::Mode:
        // Over mobile data the picture waits for the viewer's answer, with the menu still open.
        if (!playback_.switchAudioMode())
            return;
        break;
    case MPMoreCell::Block: {
        const QWidget& page = layout_.page();
        RVBlockUserViewController::showForViewer(session_.config().ID,
                                                 {page.width(), page.height() - kBlockListTop});
        break;
    }
    case MPMoreCell::Tiger:
        LotteryEntry::open();
        break;
    case MPMoreCell::Task:
        openSignedIn(pages::taskCentre, "请先登录");
        break;
    }
    menu()->show(false, true);
}

}  // namespace rovane
