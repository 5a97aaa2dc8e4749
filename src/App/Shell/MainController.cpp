#include "App/Shell/MainController.h"

#include "App/State/RVGlobalObject.h"
#include "Common/Model/ImageLoader.h"
#include "Common/Model/Links.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/View/RVBase2Controller.h"
#include "Common/View/ThemePictures.h"
#include "Home/Model/HomeTool.h"
#include "Home/View/EntertainmentController.h"
#include "Home/View/HomeController.h"
#include "Home/View/MainAppActiveView.h"
#include "Home/View/RVADView.h"
#include "Mine/View/MineController.h"
#include "Room/Model/RoomRoutes.h"
#include "Subscribe/View/SubscribeController.h"
#include "Ui/Placement.h"
#include "Ui/Screen.h"

#include <QJsonDocument>

namespace rovane {
namespace {

struct TabEntry {
    const char* title;
    const char* picture;
    std::unique_ptr<Page> (*makeRoot)();
};

template <class Root>
std::unique_ptr<Page> make() {
    return std::make_unique<Root>();
}

constexpr Duration kAdFadeOut = 500ms;

QSize screenPoints() {
    return Screen::sizeIn(Orientation::Portrait);
}

/// The jump codes that open a page, before which the ad makes way.
bool opensPage(const QString& address) {
    const std::optional<JumpCode> code = JumpCode::parse(address);
    if (!code)
        return false;
    switch (code->kind) {
    case JumpCode::Kind::WebPage:
    case JumpCode::Kind::MeTab:
        return true;
    case JumpCode::Kind::Room:
    case JumpCode::Kind::Announcement:
        return !code->argument.trimmed().isEmpty();
    default:
        return false;
    }
}

void openActivity(const AppActive& active) {
    if (active.jumpType == "1")
        Router::shared().open(pages::webPage, {active.url, active.urlName});
    else if (active.jumpType == "2")
        Router::shared().open(pages::gameRoom, RVRoomConfig{.ID = active.url, .title = active.urlName});
}

constexpr std::array kTabs{
    TabEntry{"首页", "tab_home", make<HomeController>},
    TabEntry{"娱乐", "tab_entertain", make<EntertainmentController>},
    TabEntry{"订阅", "tab_subscribe", make<SubscribeController>},
    TabEntry{"我的", "tab_me", make<MineController>},
};

}  // namespace

MainController::MainController() {
    for (const TabEntry& tab : kTabs)
        addTab(tab.makeRoot);
    applyTheme();
    connect(&Notifications::shared(), &Notifications::changeTheme, this, &MainController::applyTheme);
}

void MainController::viewDidLoad() {
    selectTab(Home);
    if (RVGlobalObject::shared().isVersionFirst()) {
        // The pick still counts, as on any launch.
        ADManager::shared().checkHaveAdShow();
        return;
    }
    addActiveView();
    addADView();
}

void MainController::viewDidAppear() {
    if (adView_)
        adView_->startCountDown();
}

void MainController::layoutChildren() {
    TabPage::layoutChildren();
    for (View* cover : {static_cast<View*>(activeView_.data()), static_cast<View*>(adView_.data())}) {
        if (cover)
            place(cover).fillWidth().fillHeight();
    }
}

void MainController::addActiveView() {
    activeView_ = add<MainAppActiveView>(openActivity);
    HomeTool::loadAppActive(false, {.owner = activeView_.data(), .success = [this](const Json& reply) {
                                        activeView_->setData(listOf<AppActive>(reply["data"]));
                                    }});
}

void MainController::addADView() {
    const std::optional<ADModel> ad = ADManager::shared().checkHaveAdShow();
    if (!ad)
        return;
    // An ad whose picture is not here yet shows nothing, so that no unseen ad takes taps: its picture is
    // fetched for a later launch.
    const QString picture = ad->getADURL(screenPoints());
    if (!ImageLoader::shared().isOnDisk(picture))
        return ImageLoader::shared().prefetch(picture);
    const auto finish = [this] {
        const ADModel& shown = adView_->model();
        if (adView_->isSeen())
            RVStatTool::trackEvent(
                "launch_img_show", "启动图展示量",
                {{"picPath", QString::fromUtf8(QJsonDocument(shown.pic).toJson(QJsonDocument::Compact))},
                 {"url", shown.url},
                 {"title", shown.title}});
        removeAdView();
    };
    adView_ =
        add<RVADView>(*ad, screenPoints(), finish, [this](const QString& address) { adJumped(address); });
    setNeedsLayout();
}

void MainController::adJumped(const QString& address) {
    const QString title = adView_->model().title;
    RVStatTool::trackEvent("launch_img_click", "启动图点击量", {{"url", address}, {"title", title}});
    // What opens nothing leaves the ad to its countdown.
    if (opensPage(address))
        removeAdView();
    Router::shared().jumpToURL(address, title);
}

void MainController::removeAdView() {
    if (!adView_)
        return;
    RVADView* leaving = adView_;
    adView_ = nullptr;
    leaving->stopCountDown();
    leaving->setAttribute(Qt::WA_TransparentForMouseEvents);
    leaving->fadeTo(0, kAdFadeOut, [leaving] { leaving->deleteLater(); });
}

void MainController::applyTheme() {
    for (int index = 0; const TabEntry& tab : kTabs) {
        const QString picture = tab.picture;
        setTabLook(index++, {tab.title, resourceWithTag(picture), resourceWithTag(picture + "_selected"),
                             RVThemeManager::shared().tintColor()});
    }
}

}  // namespace rovane
