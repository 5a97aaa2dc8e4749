#include "Common/View/RVBase2Controller.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVSession.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Search/Model/SearchRoutes.h"
#include "Subscribe/Model/SubscribeRoutes.h"
#include "Ui/Screen.h"
#include "User/Model/UserRoutes.h"

namespace rovane {

RVBase2Controller::RVBase2Controller(const QColor& background) : Page(background) {
    onTap([] { Screen::current().endEditing(); });
}

void RVBase2Controller::goBack() {
    leave();
    emit popBlk();
}

void RVBase2Controller::addBackTypeNavBar(const QString& title) {
    titleLabel()->setText(title);
    navBarView_->addLeftButton({"nav_back", "返回"}, [this] { goBack(); });
}

void RVBase2Controller::addHomeTypeNavBar(const QString& title) {
    titleLabel()->setText(title);
    navBarView_->addRightButton(Icon{"nav_history", "观看历史"}, [] {
        RVStatTool::trackEvent("home_watch");
        if (RVSession::shared().isLogin())
            Router::shared().open(pages::watchHistory);
        else
            showPopLogin();
    });
    navBarView_->addRightButton(Icon{"nav_search", "搜索"}, [] {
        RVStatTool::trackEvent("home_search");
        Router::shared().open(pages::search);
    });
    navBarView_->addRightButton(Icon{"nav_rank", "排行榜"}, [] {
        RVStatTool::trackEvent("subscribe_rank");
        Router::shared().open(pages::rankings);
    });
}

void RVBase2Controller::showPopLogin() {
    Router::shared().open(pages::loginGate, "请先登录");
}

void RVBase2Controller::layoutChildren() {
    place(navBarView_).fillWidth().top().height(navBarView_->barHeight());
    place(containerView_).fillWidth().below(navBarView_).bottom();
    for (View* content : contents_) {
        if (content)
            place(content).fill();
    }
}

}  // namespace rovane
