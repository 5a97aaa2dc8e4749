#include "App/Shell/AppPages.h"

#include "Account/View/AccountPages.h"
#include "Activity/View/ActivityPages.h"
#include "Anchor/View/AnchorPages.h"
#include "App/Shell/MainController.h"
#include "App/State/CurrentRoom.h"
#include "Chat/View/ChatPages.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Message/View/MessagePages.h"
#include "Mine/View/MinePages.h"
#include "MobileRoom/View/MobileRoomPages.h"
#include "Pay/View/PayPages.h"
#include "Room/View/RoomPages.h"
#include "Search/View/SearchPages.h"
#include "Subscribe/View/SubscribePages.h"
#include "Ui/Screen.h"
#include "User/View/UserPages.h"
#include "Web/View/WebPages.h"

namespace rovane {
namespace {

MainController* tabs() {
    return qobject_cast<MainController*>(Screen::current().rootPage());
}

void selectTab(MainController::Tab tab) {
    if (MainController* shown = tabs())
        shown->selectTab(tab);
}

}  // namespace

void addAppPages(Router& router) {
    addAccountPages(router);
    addActivityPages(router);
    addChatPages(router);
    addMessagePages(router);
    addMinePages(router);
    addAnchorPages(router);
    addMobileRoomPages(router);
    addPayPages(router);
    addRoomPages(router);
    addSearchPages(router);
    addSubscribePages(router);
    addUserPages(router);
    addWebPages(router);
    router.add(pages::homeTab, [] { selectTab(MainController::Home); });
    router.add(pages::meTab, [] { selectTab(MainController::Me); });
}

void enterRoomFromOutside(const QString& roomId, bool verscr) {
    // Over a page, a card, a sheet or an alert the room would open beneath what the person is reading.
    const Screen& screen = Screen::current();
    const bool tabsShowing = tabs() && !screen.isPresenting() && !screen.isShowingPopup();
    if (CommonFunc::isEmptyString(roomId) || CurrentRoom::shared().config() || !tabsShowing)
        return;
    Router::shared().open(pages::linkedRoom, {.roomId = roomId, .portrait = verscr, .presented = true});
}

}  // namespace rovane
