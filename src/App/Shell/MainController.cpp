#include "App/Shell/MainController.h"

#include "Common/Model/Notifications.h"
#include "Common/View/RVBase2Controller.h"
#include "Common/View/ThemePictures.h"
#include "Home/View/EntertainmentController.h"
#include "Home/View/HomeController.h"
#include "Mine/View/MineController.h"
#include "Subscribe/View/SubscribeController.h"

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
}

void MainController::applyTheme() {
    for (int index = 0; const TabEntry& tab : kTabs) {
        const QString picture = tab.picture;
        setTabLook(index++, {tab.title, resourceWithTag(picture), resourceWithTag(picture + "_selected"),
                             RVThemeManager::shared().tintColor()});
    }
}

}  // namespace rovane
