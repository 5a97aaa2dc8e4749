#include "MobileRoom/View/PortraitMoreMenu.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Activity/Model/LotteryChances.h"
#include "Activity/Model/LotteryEntry.h"
#include "Activity/Model/RVTaskDataTool.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/View/RVBlockUserViewController.h"
#include "Common/Model/Router.h"
#include "MobileRoom/View/MobileRoomStyles.h"
#include "MobileRoom/View/PortraitLayout.h"
#include "MobileRoom/View/PortraitPlayback.h"
#include "Player/View/MPPlayer.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/Portrait/MPMoreView.h"
#include "Ui/Page.h"

namespace rovane {
namespace {

namespace looks = MobileRoomStyles::MoreMenu;

bool chatSignedIn() {
    return RVSession::shared().isLogin() && ChatConnection::isSignedIn();
}

}  // namespace

PortraitMoreMenu::PortraitMoreMenu(PortraitLayout& layout, PortraitPlayback& playback,
                                   const RoomSession& session)
    : layout_(layout), playback_(playback), session_(session) {
    connect(&lottery_, &LotteryCountdown::loaded, this, [this] {
        showLottery();
        lottery_.start();
    });
    connect(&lottery_, &LotteryCountdown::changed, this, &PortraitMoreMenu::showLottery);
    // The task centre's closing asks again, as the menu's opening does.
    connect(&RVTaskDataTool::shared(), &RVTaskDataTool::loaded, this,
            [this](const RVTaskDataTool::Tasks& tasks) {
                if (menu())
                    menu()->updateTaskChance(countOf(tasks.claimable));
            });
}

MPMoreView* PortraitMoreMenu::menu() const {
    return layout_.moreView();
}

void PortraitMoreMenu::open() {
    if (!menu())
        connect(&layout_.openMoreView(), &MPMoreView::clickMPMoreType, this, &PortraitMoreMenu::chosen);
    MPMoreView* opened = menu();
    opened->updateAudioMode(layout_.player()->playerView()->isAudioMode());
    opened->showBlockIcon(session_.standing().isManager());
    opened->raise();
    opened->show(true, true);
    // The entries exist once the opened menu is laid out.
    opened->layoutNow();
    if (!chatSignedIn())
        return;
    showLottery();
    RVTaskDataTool::shared().requestTaskData();
}

void PortraitMoreMenu::loadLottery() {
    // A guest has no chances to draw.
    if (!RVSession::shared().isLogin())
        return;
    lottery_.load(session_.config().ID, session_.load());
}

void PortraitMoreMenu::startCountdown() {
    lottery_.start();
}

void PortraitMoreMenu::showLottery() {
    if (!menu())
        return;
    const RVLotteryInfo& lottery = LotteryChances::shared().info();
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
        RVBlockUserViewController::showForViewer(session_.config().ID, session_.standing().isManager(),
                                                 {page.width(), page.height() - looks::blockListTop});
        break;
    }
    case MPMoreCell::Tiger:
        LotteryEntry::open();
        break;
    case MPMoreCell::Task:
        openSignedIn(pages::roomTaskCentre, "请先登录");
        break;
    }
    // What was chosen opens at once, with no menu sliding away over it.
    menu()->show(false, false);
}

}  // namespace rovane
