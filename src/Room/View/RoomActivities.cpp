#include "Room/View/RoomActivities.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/View/RVCaptchaVerify.h"
#include "Activity/Model/ActivityRoutes.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Chat/View/ChatListView.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Pay/Model/PayRoutes.h"
#include "Platform/SystemOpener.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomGifts.h"
#include "Room/View/RoomLayout.h"
#include "Room/View/RoomSharing.h"
#include "Ui/Alert.h"
#include "Ui/Pager.h"
#include "Web/Model/PlatformHosts.h"

namespace rovane {
namespace {

constexpr auto kSignInFirst = "还没有登录";
/// The announcement that tells how the site levels rise.
constexpr auto kLevelsAnnouncement = "320";
/// The first site level whose viewers may light fireworks.
constexpr int kSilverTier = 2;

}  // namespace

RoomActivities::RoomActivities(Room room)
    : room_(std::move(room)), bannerHandlers_(handlersFor(true)), viewHandlers_(handlersFor(false)) {}

RoomActivities::~RoomActivities() = default;

H5Handlers RoomActivities::handlersFor(bool isBanner) {
    H5Handlers handlers;
    handlers
        .on(H5Event::Barrage,
            [](const Json& content) {
                if (content["barrage"].isObject())
                    ActivityMessage{content["barrage"].safeDict()}.send(ChatConnection::shared(), false);
            })
        .on(H5Event::Barrage104,
            [](const Json& content) {
                if (content["barrage"].isObject())
                    ActivityMessage{content["barrage"].safeDict()}.send(ChatConnection::shared(), true);
            })
        .on(H5Event::ShowBanner,
            [this](const Json& content) {
                if (banner_)
                    banner_->setVisible(content["show"].safeInteger() != 0);
            })
        .on(H5Event::GoRoom, [this](const Json& content) { goRoom(content); })
        .on(H5Event::Login, [](const Json&) { Router::shared().open(pages::loginGate, kSignInFirst); })
        .on(H5Event::GoActivity,
            [this](const Json& content) {
                if (!isPortrait())
                    return;
                room_.showPage(RoomLayout::ActivityPage);
                makeActivityView().sendJSData(H5Tool::getBridgeToOhterToJS(content.safeDict()));
            })
        .on(H5Event::GoBarrage,
            [this](const Json& content) {
                if (!isPortrait())
                    return;
                room_.showPage(RoomLayout::ChatPage);
                if (banner_)
                    banner_->sendJSData(H5Tool::getBridgeToOhterToJS(content.safeDict()));
            })
        .on(H5Event::ShowSendGift,
            [this](const Json&) {
                if (isPortrait() && room_.layout.pager()->currentIndex() == RoomLayout::ChatPage)
                    room_.gifts.controlGiftClick(true);
            })
        .on(H5Event::GoFirework,
            [this](const Json&) {
                if (isPortrait())
                    useFireWork();
            })
        .on(H5Event::OpenWeb,
            [](const Json& content) {
                const QString address = content["url"].safeString().trimmed();
                if (PlatformHosts::isWebAddress(address))
                    Router::shared().open(pages::webPage, {address, content["title"].safeString()});
            })
        .on(H5Event::BrowserOpenWeb,
            [](const Json& content) {
                const QString address = content["url"].safeString().trimmed();
                if (PlatformHosts::isWebAddress(address))
                    SystemOpener::shared().open(address);
            })
        .on(H5Event::Announcement,
            [](const Json& content) {
                if (const qint64 id = content["announce_id"].safeInteger(); id != 0)
                    Router::shared().open(pages::announcement, QString::number(id));
            })
        .on(H5Event::Captcha, [this](const Json&) { requestCaptcha(); })
        .on(H5Event::GoActivities, [](const Json&) { Router::shared().open(pages::activityCentre); })
        .on(H5Event::GoQueues,
            [](const Json&) {
                if (RVSession::shared().isLogin())
                    Router::shared().open(pages::taskCentre);
                else
                    Router::shared().open(pages::loginGate, kSignInFirst);
            })
        .on(H5Event::GoRecharge, [](const Json&) { Router::shared().open(pages::recharge); })
        .on(H5Event::Share,
            [this](const Json& content) { room_.sharing.showShareWithContent(content, false); })
        .on(H5Event::ShareTo,
            [this](const Json& content) { room_.sharing.showShareWithContent(content, true); })
        .on(H5Event::Alert, [this, isBanner](const Json& content) { showAlert(content, isBanner); });
    return handlers;
}

void RoomActivities::load(const RVRoomInfo& info) {
    activity_.reset();
    keptForActivityView_.clear();
    if (banner_)
        banner_->hide();
    LiveTool::loadActivityInfoWithRoomID(
        info.ID, info.gameId,
        {
            .owner = room_.session.load(),
            .success = [this, roomId = info.ID, gameId = info.gameId](
                           const Json& reply) { arrived(RoomActivity::fromReply(reply, roomId, gameId)); },
        });
}

void RoomActivities::arrived(const RoomActivity& activity) {
    activity_ = activity;
    if (!activity.bannerAddress().isEmpty())
        pictureFirst_.run([this] { showBanner(); });
    if (activityView_)
        activityView_->loadWithActivity(activity);
}

void RoomActivities::showBanner() {
    // The room may have moved on while the banner waited.
    if (activity_ && !activity_->bannerAddress().isEmpty())
        makeBanner().loadWithActivity(*activity_);
}

void RoomActivities::pageShown(int index) {
    if (index == RoomLayout::ActivityPage)
        makeActivityView();
}

void RoomActivities::activityArrived(const ActivityMessage& command) {
    toBoth(H5Tool::getBarrageToJS(command.command), true);
}

void RoomActivities::chatSignedIn(const ActivityMessage& answer) {
    toBoth(H5Tool::getBarrageToJS(answer.command), false);
}

void RoomActivities::toBoth(const std::optional<QJsonObject>& envelope, bool bannerFirst) {
    if (bannerFirst && banner_)
        banner_->sendJSData(envelope);
    if (activityView_)
        activityView_->sendJSData(envelope);
    else if (envelope)
        keepForActivityView(*envelope);
    if (!bannerFirst && banner_)
        banner_->sendJSData(envelope);
}

RVPlayActivityView& RoomActivities::makeActivityView() {
    if (activityView_)
        return *activityView_;
    activityView_ = room_.layout.activityPage()->add<RVPlayActivityView>();
    room_.layout.activityPage()->setNeedsLayout();
    connect(activityView_, &RVPlayActivityPage::actReciveWebModel, this,
            [this](const std::optional<H5Model>& model) { viewHandlers_.handle(model); });
    if (activity_)
        activityView_->loadWithActivity(*activity_);
    for (const QJsonObject& envelope : std::exchange(keptForActivityView_, {}))
        activityView_->sendJSData(envelope);
    return *activityView_;
}

void RoomActivities::keepForActivityView(const QJsonObject& envelope) {
    // The tab's page is made when the tab first shows, and would otherwise miss what the room said before.
    keptForActivityView_.push_back(envelope);
    if (keptForActivityView_.size() > kMostKeptForActivityView)
        keptForActivityView_.pop_front();
}

RVPlayActivityBanner& RoomActivities::makeBanner() {
    if (banner_)
        return *banner_;
    banner_ = room_.layout.barrageView()->add<RVPlayActivityBanner>();
    room_.layout.placeBanner(banner_);
    connect(banner_, &RVPlayActivityPage::actReciveWebModel, this,
            [this](const std::optional<H5Model>& model) { bannerHandlers_.handle(model); });
    return *banner_;
}

void RoomActivities::goRoom(const Json& content) {
    const QString roomId = content["room"]["room_id"].safeString();
    if (CommonFunc::isEmptyString(roomId) || roomId == room_.session.config().ID)
        return;
    room_.changeRoom({.ID = roomId});
}

void RoomActivities::useFireWork() {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin())
        return Router::shared().open(pages::loginGate, "尚未登录，请先登录?");
    const int tier = session.user().slevel.pos;
    if (tier == 0)
        return CommonFunc::showAlert("获取全站等级状态失败, 请退出再试！");
    if (tier >= kSilverTier)
        return room_.gifts.showFireworkPanel();
    Alert::show("提示", "您尚未达到白银等级，无法使用烟花！",
                {{"关闭", {}},
                 {"升级说明", [] { Router::shared().open(pages::announcement, kLevelsAnnouncement); }}});
}

void RoomActivities::showAlert(const Json& content, bool isBanner) {
    const QString alertId = content["alert_id"].safeString();
    std::vector<Choice> choices;
    const std::vector<Json> titles = content["btn_list"].safeArray();
    // The room may have gone, or the page with it, before the viewer answers.
    const auto answer = [self = QPointer(this), alertId, isBanner](int index) {
        if (!self)
            return;
        const QJsonObject result{{"alert_id", alertId}, {"click_index", index}};
        RVPlayActivityPage* asker = isBanner ? static_cast<RVPlayActivityPage*>(self->banner_)
                                             : static_cast<RVPlayActivityPage*>(self->activityView_);
        if (asker)
            asker->sendJSData(H5Tool::getAlertResultToJS(result));
    };
    for (int index = 0; index < countOf(titles); ++index)
        choices.push_back({titles[index].safeString(), [answer, index] { answer(index); }});
    // An alert without buttons could never be closed.
    if (choices.empty())
        choices.push_back({"确定", [answer] { answer(0); }});
    alert_.open([&content, &choices] {
        return Alert::show(content["title"].safeString(), content["content"].safeString(),
                           std::move(choices));
    });
}

void RoomActivities::requestCaptcha() {
    RVCaptchaVerify::requestCaptchaShowView(
        &room_.page, {.captchaSecond = [self = QPointer(this)](const CaptchaResult& result) {
            if (!self)
                return;
            const QJsonObject fields{{"geetest_challenge", result.challenge},
                                     {"geetest_seccode", result.seccode},
                                     {"geetest_validate", result.validate}};
            self->toBoth(H5Tool::getCaptchaToJS(fields), true);
        }});
}

bool RoomActivities::isPortrait() const {
    return !room_.layout.isLandscape();
}

}  // namespace rovane
