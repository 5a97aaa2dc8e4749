#include "App/Shell/AppRouter.h"

#include "Account/View/BindingPhonePages.h"
#include "Account/View/LoginPopController.h"
#include "Account/View/RVLoginViewController.h"
#include "Account/View/RVNicknameController.h"
#include "App/Shell/MainController.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Chat/View/RVSettingBarrageVC.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Common/Model/Notifications.h"
#include "Mine/View/SettingController.h"
#include "MobileRoom/View/MPPlayController.h"
#include "Platform/SystemOpener.h"
#include "Room/View/PlayController.h"
#include "Subscribe/View/BlacklistRoomController.h"
#include "Subscribe/View/WatchHistoryController.h"
#include "Ui/Screen.h"
#include "User/View/RVRoleController.h"
#include "User/View/RVVipLevelController.h"
#include "User/View/RankingsController.h"
#include "User/View/UserController.h"

namespace rovane {
namespace {

void showUnavailable() {
    CommonFunc::showTip("暂未开放");
}

void selectTab(MainController::Tab tab) {
    if (auto* tabs = qobject_cast<MainController*>(Screen::current().rootPage()))
        tabs->selectTab(tab);
}

}  // namespace

AppRouter::AppRouter() {
    connect(&Notifications::shared(), &Notifications::enterRoom, this, &AppRouter::enterRoomFromOutside);
}

void AppRouter::open(Destination destination) {
    Page* top = Screen::current().topFullScreenPage();
    switch (destination) {
    case Destination::SignIn:
        return top->present(std::make_unique<RVLoginViewController>());
    case Destination::Profile:
        if (!RVSession::shared().isLogin())
            return top->present(std::make_unique<RVLoginViewController>());
        return top->push(std::make_unique<UserController>());
    case Destination::BindPhone:
        if (!RVSession::shared().isLogin())
            return top->present(std::make_unique<RVLoginViewController>());
        return top->present(bindingPageForUser());
    case Destination::Rankings:
        return top->push(std::make_unique<RankingsController>());
    case Destination::WatchHistory:
        return top->push(std::make_unique<WatchHistoryController>());
    case Destination::RoomBlacklist:
        return top->push(std::make_unique<BlacklistRoomController>());
    case Destination::Settings:
        return top->push(std::make_unique<SettingController>());
    case Destination::UserLevel:
        return top->push(std::make_unique<RVRoleController>());
    case Destination::VipLevel:
        return top->push(std::make_unique<RVVipLevelController>());
    case Destination::BarrageSettings:
        return top->push(std::make_unique<RVSettingBarrageVC>());
    default:
        return showUnavailable();
    }
}

void AppRouter::showLoginGate(const QString& title) {
    LoginPopController::present(title);
}

void AppRouter::openNicknamePage(std::function<void(const QString&)> renamed) {
    auto page = std::make_unique<RVUserNickNameController>();
    page->changeNameSuccess = std::move(renamed);
    Screen::current().topFullScreenPage()->push(std::move(page));
}

void AppRouter::openGameRoom(const RVRoomConfig& room) {
    Screen::current().topFullScreenPage()->push(std::make_unique<PlayController>(room));
}

void AppRouter::openPortraitRoom(const std::vector<RVRoomConfig>& rooms, int index) {
    if (index < 0 || index >= countOf(rooms))
        return;
    Screen::current().topFullScreenPage()->push(std::make_unique<MPPlayController>(rooms, index));
}

void AppRouter::showURL(const QString&, const QString&) {
    showUnavailable();
}

bool AppRouter::jumpToURL(const QString& text, const QString& title) {
    const std::optional<JumpCode> code = JumpCode::parse(text);
    if (!code)
        return false;
    const bool lacksArgument = CommonFunc::isEmptyString(code->argument);
    switch (code->kind) {
    case JumpCode::Kind::NoAction:
        break;
    case JumpCode::Kind::Announcement:
        if (lacksArgument) {
            CommonFunc::showAlert("无效的公告ID");
        } else {
            selectTab(MainController::Me);
            showUnavailable();
        }
        break;
    case JumpCode::Kind::MeTab:
        selectTab(MainController::Me);
        break;
    case JumpCode::Kind::WebPage:
        showURL(code->argument, title.isEmpty() ? "最新活动" : title);
        break;
    case JumpCode::Kind::Room:
        if (lacksArgument) {
            CommonFunc::showAlert("无效的房间ID");
        } else {
            selectTab(MainController::Home);
            openGameRoom({.ID = code->argument, .title = "未知"});
        }
        break;
    case JumpCode::Kind::OtherApp:
        SystemOpener::shared().open(code->argument);
        break;
    }
    return true;
}

void AppRouter::enterRoomFromOutside(const QString& roomId, bool verscr) {
    const Screen& screen = Screen::current();
    const bool tabsShowing = qobject_cast<MainController*>(screen.rootPage()) && !screen.isPresenting();
    if (CommonFunc::isEmptyString(roomId) || CurrentRoom::shared().config() || !tabsShowing)
        return;
    if (verscr)
        openPortraitRoom({{.ID = roomId}}, 0);
    else
        openGameRoom({.ID = roomId});
}

}  // namespace rovane
