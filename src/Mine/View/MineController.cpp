#include "Mine/View/MineController.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Anchor/Model/AnchorRoutes.h"
#include "Anchor/Model/AnchorStatus.h"
#include "Anchor/View/RVApplyController.h"
#include "App/State/RVSession.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/RVStatTool.h"
#include "Common/Model/Router.h"
#include "Common/Model/Throttles.h"
#include "Message/Model/MessageRoutes.h"
#include "Mine/Model/MineRoutes.h"
#include "Mine/View/MineCells.h"
#include "Mine/View/MineLoginCell.h"
#include "Mine/View/MineStyles.h"
#include "Mine/View/SettingController.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Pay/Model/PayRoutes.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/View/RVSuspendWindow.h"
#include "Subscribe/Model/SubscribeRoutes.h"
#include "Ui/Button.h"
#include "Ui/Label.h"
#include "User/Model/UserRoutes.h"

namespace rovane {
namespace {

namespace looks = MineStyles::Menu;

constexpr auto kMissionThrottle = "MineController.updateMissionInfo";
constexpr auto kHistoryThrottle = "MineController.updateHistorys";
constexpr Duration kMissionInterval = 60s;
constexpr Duration kHistoryInterval = 10s;

/// The history row decides alone whether a room opens upright, and then over the tab.
void openRoom(const WatchHistory& record) {
    if (record.verscr)
        Router::shared().open(pages::portraitRoom, {.rooms = {record}, .index = 0, .presented = true});
    else
        Router::shared().open(pages::gameRoom, record);
}

}  // namespace

MineController::MineController() {
    titleLabel()->setText("我的");
    navBarView()->addRightButton(Icon{"mine_setting", "设置"}, [this] {
        RVStatTool::trackEvent("mine_setting");
        push(std::make_unique<SettingController>());
    });
    const Notifications& notifications = Notifications::shared();
    connect(&notifications, &Notifications::userSignIn, this, &MineController::userDidSignIn);
    connect(&notifications, &Notifications::userSignOut, this, &MineController::userDidSignOut);
    setSections();
    updateActivitys();
    updateUserRich();
}

void MineController::startLiveClick() {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin()) {
        Router::shared().open(pages::signIn);
        return;
    }
    const RVUser& user = session.user();
    if (user.isAnchor && user.isTryLive()) {
        refreshApplyStatus(&userRequests_, [this](int status) { goControllerWithApplyStatus(status); });
        return;
    }
    goControllerWithApplyStatus(user.isAnchor ? 1 : -1);
}

void MineController::goControllerWithApplyStatus(int status) {
    switch (goLiveStepOf(status)) {
    case GoLiveStep::SetUp:
        goAnchorController();
        return;
    case GoLiveStep::Apply: {
        const ApplyTexts texts = *applyTextsOf(status);
        goApplyController();
        applyController_->titleLabel()->setText(texts.title);
        applyController_->applyBtn()->setTitle(texts.button);
        return;
    }
    case GoLiveStep::Nothing:
        return;
    }
}

void MineController::goApplyController() {
    applyController_ = RVApplyController::show();
    applyController_->applyBtn()->onClick([this] { applyBtnClick(); });
}

void MineController::goAnchorController() {
    closeApplyController();
    Router::shared().open(pages::goLive);
}

void MineController::applyBtnClick() {
    closeApplyController();
    switch (applyStepOf(RVSession::shared().user())) {
    case ApplyStep::BindPhone:
        Router::shared().open(pages::anchorBindPhone,
                              Action([] { Router::shared().open(pages::anchorApplicationPushed); }));
        return;
    case ApplyStep::SetUp:
        Router::shared().open(pages::goLive);
        return;
    case ApplyStep::ApplicationForm:
        Router::shared().open(pages::anchorApplication);
        return;
    }
}

void MineController::closeApplyController() {
    if (applyController_)
        applyController_->backgroundTap();
}

void MineController::viewWillAppear() {
    RVStatTool::trackPageBegin("我的");
}

void MineController::viewWillDisappear() {
    RVStatTool::trackPageEnd("我的");
}

void MineController::viewDidAppear() {
    viewAppearUpdate();
}

void MineController::viewAppearUpdate() {
    updateActivityBadgeNewShow();
    const RVSession& session = RVSession::shared();
    if (session.isLogin()) {
        if (Throttles::shared().pass(kMissionThrottle, kMissionInterval))
            updateMissionInfo();
        if (Throttles::shared().pass(kHistoryThrottle, kHistoryInterval))
            updateHistorys();
        tableModel_.userLevel = QString("Lv.%1").arg(session.user().role.level.level);
    } else {
        tableModel_.watchHistoryList.clear();
        tableModel_.taskCenter.clear();
        tableModel_.userLevel.clear();
    }
    setSections();
}

void MineController::updateActivitys() {
    dbLastActivityID_ = RVSettings::shared().value(kSeenActivity);
    UserTool::getADInfo({
        .owner = &activities_,
        .success =
            [this](const Json& reply) {
                if (const QString newest = newestActivityId(reply); !newest.isEmpty())
                    lastActivityID_ = newest;
                updateActivityBadgeNewShow();
                setSections();
            },
    });
}

void MineController::updateActivityBadgeNewShow() {
    tableModel_.activityNewShow =
        !CommonFunc::isEmptyString(lastActivityID_) && lastActivityID_ != dbLastActivityID_;
}

void MineController::updateUserRich() {
    UserTool::userRichUpdate({.owner = &userRequests_, .success = [this](const Json&) { setSections(); }});
}

void MineController::updateMissionInfo() {
    taskRequest_.start(&userRequests_, [this](std::optional<QString> summary) {
        if (!RVSession::shared().isLogin())
            tableModel_.taskCenter.clear();
        else if (summary)
            tableModel_.taskCenter = *summary;
        setSections();
    });
}

void MineController::updateHistorys() {
    WatchHistoryTool::requestMine(false,
                                  [this](std::vector<WatchHistory> records) {
                                      tableModel_.watchHistoryList = std::move(records);
                                      setSections();
                                  },
                                  {.owner = &userRequests_});
}

void MineController::userDidSignIn() {
    // What was asked for the last user is not this one's.
    userRequests_.reset();
    Throttles::shared().reset(kMissionThrottle);
    Throttles::shared().reset(kHistoryThrottle);
    updateUserRich();
    if (isOnScreen())
        viewAppearUpdate();
    setSections();
}

void MineController::userDidSignOut() {
    userRequests_.reset();
    tableModel_.watchHistoryList.clear();
    tableModel_.taskCenter.clear();
    setSections();
}

void MineController::markActivitySeen() {
    if (CommonFunc::isEmptyString(lastActivityID_))
        return;
    RVSettings::shared().setValue(kSeenActivity, lastActivityID_);
    dbLastActivityID_ = lastActivityID_;
}

void MineController::whenSignedIn(const std::function<void()>& open) {
    if (RVSession::shared().isLogin())
        open();
    else
        showPopLogin();
}

void MineController::setSections() {
    const bool signedIn = RVSession::shared().isLogin();
    const bool showsHistory = signedIn && !tableModel_.watchHistoryList.empty();
    const std::vector<MineRow> rows{
        {"我的等级", "icon_me_level", tableModel_.userLevel},
        {"任务中心", "icon_me_task", tableModel_.taskCenter},
        {"观看历史", "icon_me_history"},
        {"活动中心", "icon_me_act", {}, true, tableModel_.activityNewShow},
    };
    const std::vector<std::function<void()>> taps{
        [] { whenSignedIn([] { Router::shared().open(pages::userLevel); }); },
        [] {
            RVStatTool::trackEvent("mine_daily_task");
            whenSignedIn([] { Router::shared().open(pages::taskCentre); });
        },
        [] { whenSignedIn([] { Router::shared().open(pages::watchHistory); }); },
        [this] {
            RVStatTool::trackEvent("mine_activity");
            markActivitySeen();
            Router::shared().open(pages::activityCentre);
        },
    };
    const auto headerTapped = [](MineLoginCell::ClickType type) {
        using Type = MineLoginCell::ClickType;
        const bool signedIn = RVSession::shared().isLogin();
        if (type == Type::Avatar)
            RVStatTool::trackEvent("mine_avatar", signedIn ? "已登录" : "未登录");
        if (type == Type::Recharge) {
            RVStatTool::trackEvent("mine_recharge");
            return Router::shared().open(pages::recharge);
        }
        if (!signedIn)
            return Router::shared().open(pages::signIn);
        Router::shared().open(type == Type::Avatar ? pages::profile : pages::vipLevel);
    };
    tableView_->setSections({
        {
            .count = 1,
            .rowLength = looks::headerRow,
            .cells = cellsOf<MineLoginCell>(
                [this, headerTapped](MineLoginCell& cell) {
                    connect(&cell, &MineLoginCell::clicked, this, headerTapped);
                },
                [](MineLoginCell& cell, int) {
                    const RVSession& session = RVSession::shared();
                    if (session.isLogin())
                        cell.resetWithUser(session.user());
                    else
                        cell.resetWithNoLogin();
                }),
            .selected =
                [](int) {
                    Router::shared().open(RVSession::shared().isLogin() ? pages::profile : pages::signIn);
                },
        },
        {
            .count = 1,
            .rowLength = looks::row,
            .header = {looks::gap},
            .cells = cellsOf<MineCell>([](MineCell& cell, int) {
                cell.setRow({.title = "我要直播",
                             .icon = "icon_me_live",
                             .hasArrow = false,
                             .titleColor = Colors::accent});
                cell.setSeparatorVisible(false);
            }),
            .selected =
                [this](int) {
                    RVStatTool::trackEvent("mine_startlive");
                    // Going live takes the camera and the sound: a room that floats ends first.
                    if (RVSuspendWindow::shared().data())
                        RVSuspendWindow::shared().destroyPlayerAndWindow();
                    startLiveClick();
                },
        },
        {
            .count = countOf(rows),
            .rowLengthAt =
                [showsHistory](int row) {
                    return row == 2 && showsHistory ? MineWatchHistoryCell::kHeightWithRooms : looks::row;
                },
            .header = {looks::gap},
            .cellsAt =
                [this, rows](int row) {
                    if (row == 2) {
                        return cellsOf<MineWatchHistoryCell>(
                            [this](MineWatchHistoryCell& cell) {
                                connect(&cell, &MineWatchHistoryCell::roomTapped, this, openRoom);
                            },
                            [this, rows](MineWatchHistoryCell& cell, int at) {
                                cell.setRow(rows[at]);
                                cell.setData(RVSession::shared().isLogin() ? tableModel_.watchHistoryList
                                                                           : std::vector<WatchHistory>{});
                            });
                    }
                    return cellsOf<MineCell>([rows](MineCell& cell, int at) {
                        cell.setRow(rows[at]);
                        cell.setSeparatorVisible(at + 1 < countOf(rows));
                    });
                },
            .selected = [taps](int row) { taps[row](); },
        },
        {
            .count = 2,
            .rowLength = looks::row,
            .header = {looks::gap},
            .footer = {looks::gap},
            .cells = cellsOf<MineCell>([](MineCell& cell, int row) {
                cell.setRow(row == 0 ? MineRow{"私信", "icon_me_letter"}
                                     : MineRow{"意见反馈", "icon_me_news"});
                cell.setSeparatorVisible(row == 0);
            }),
            .selected =
                [](int row) {
                    if (row == 1)
                        return Router::shared().open(pages::feedback);
                    RVStatTool::trackEvent("mine_message");
                    whenSignedIn([] { Router::shared().open(pages::letters); });
                },
        },
    });
}

}  // namespace rovane
