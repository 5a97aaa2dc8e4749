#include "Web/View/H5BaseController.h"

#include "Account/Model/AccountRoutes.h"
#include "Account/View/RVCaptchaVerify.h"
#include "Activity/Model/ActivityRoutes.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Links.h"
#include "Common/Model/RVStatTool.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Pay/Model/PayRoutes.h"
#include "Platform/SystemOpener.h"
#include "Room/Model/RoomRoutes.h"
#include "Ui/Alert.h"
#include "Ui/Screen.h"
#include "Web/Model/PlatformHosts.h"
#include "Web/Model/WebLinks.h"
#include "Web/View/RVShareSheet.h"

namespace rovane {
namespace {

constexpr auto kDefaultShareTitle = "洛凡直播,随时随地看游戏直播";
constexpr auto kShareOptionsScript = "window.setShareOptions(2)";
constexpr auto kShareOpenedScript = "window.commonMethod(1,0)";
constexpr auto kSharedScript = "window.commonMethod(3,0)";
constexpr auto kShareEvent = "share_h5";
constexpr auto kShareSucceeded = "H5分享-成功";

/// A page's alert needs a button to close it.
constexpr auto kOnlyButton = "确定";

/// The alert that a page raises with "JTN_Alert". `answered` gets {"alert_id", "click_index"} for the
/// pressed button.
Alert* showPageAlert(const Json& content, const std::function<void(const QJsonObject& result)>& answered) {
    const QString alertId = content["alert_id"].safeString();
    QStringList buttons;
    for (const Json& button : content["btn_list"].safeArray())
        buttons << button.safeString();
    if (buttons.isEmpty())
        buttons << kOnlyButton;
    std::vector<Choice> choices;
    for (int index = 0; index < buttons.size(); ++index)
        choices.push_back({buttons[index], [answered, alertId, index] {
                               answered({{"alert_id", alertId}, {"click_index", index}});
                           }});
    return Alert::show(content["title"].safeString(), content["content"].safeString(), std::move(choices));
}

RVShareContent shareContentOf(const Json& content) {
    const Json share = content["share_content"];
    RVShareContent shared;
    shared.title = share["title"].safeString();
    shared.content = share["content"].safeString();
    shared.imageUrl = share["image"].safeString();
    shared.url = share["url"].safeString();
    return shared;
}

}  // namespace

H5BaseController::H5BaseController(const QString& urlString, const QString& title, bool hideMore)
    : RVBase2Controller(Colors::surface),
      urlString_(PlatformHosts::withToken(urlString)),
      bridge_(broswer_->page(), H5Bridge::Answer::None,
              [this](const std::optional<H5Model>& model) { receiveH5Data(model); }) {
    addBackTypeNavBar(title);
    closeBtn_ = navBarView()->addLeftButton({"nav_close", "关闭"}, [this] { closeBtnClick(); });
    closeBtn_->hide();
    moreBtn_ = navBarView()->addRightButton(Icon{"ic_more", "更多"}, [this] { moreBtnClick(); });
    moreBtn_->setVisible(!hideMore);
    registerHandlers();

    connect(broswer_, &BridgedWebView::shouldStartLoadWithURL, this, &H5BaseController::routeLink);
    connect(broswer_, &BridgedWebView::didFinishLoadingURL, this, &H5BaseController::didFinishLoading);
}

void H5BaseController::viewDidLoad() {
    broswer_->loadURLString(urlString_);
    // The bridge keeps it until the page's side is ready.
    callHandlerToData(H5Tool::getH5Init());
}

void H5BaseController::viewWillAppear() {
    setStatusBarStyle(StatusBarStyle::Dark);
}

void H5BaseController::registerHandlers() {
    handlers_
        .on(H5Event::GoRoom,
            [](const Json& content) {
                const Json room = content["room"];
                RVRoomConfig config;
                config.ID = room["room_id"].safeString();
                if (CommonFunc::isEmptyString(config.ID))
                    return;
                if (room["room_type"].safeBool())
                    Router::shared().open(pages::portraitRoom, {.rooms = {config}, .index = 0});
                else
                    Router::shared().open(pages::gameRoom, config);
            })
        .on(H5Event::Login, [](const Json&) { Router::shared().open(pages::loginGate, "请先登录"); })
        .on(H5Event::OpenWeb,
            [](const Json& content) {
                const QString address = content["url"].safeString();
                if (!CommonFunc::isEmptyString(address) && PlatformHosts::isLoadable(address))
                    Router::shared().open(pages::webPage, {address, content["title"].safeString()});
            })
        .on(H5Event::BrowserOpenWeb,
            [](const Json& content) {
                const QString address = content["url"].safeString();
                if (!CommonFunc::isEmptyString(address) && PlatformHosts::isLoadable(address))
                    SystemOpener::shared().open(address);
            })
        .on(H5Event::Announcement,
            [](const Json& content) {
                if (const qint64 id = content["announce_id"].safeInteger(); id != 0)
                    Router::shared().open(pages::announcement, QString::number(id));
            })
        .on(H5Event::Captcha, [this](const Json&) { actRequestCaptchaVerify(); })
        .on(H5Event::GoActivities, [](const Json&) { Router::shared().open(pages::activityCentre); })
        .on(H5Event::GoRecharge, [](const Json&) { Router::shared().open(pages::recharge); })
        .on(H5Event::Share, [this](const Json& content) { showShareWithContent(content, false); })
        .on(H5Event::ShareTo, [this](const Json& content) { showShareWithContent(content, true); })
        .on(H5Event::Alert, [this](const Json& content) { showAlert(content); });
}

void H5BaseController::receiveH5Data(const std::optional<H5Model>& model) {
    // Each event opens something: a page under another one, or under a card, waits for the person.
    if (Screen::current().topPage() == this)
        handlers_.handle(model);
}

void H5BaseController::showAlert(const Json& content) {
    alert_.open([this, &content] {
        return showPageAlert(content, [self = QPointer(this)](const QJsonObject& result) {
            if (self)
                self->callHandlerToData(H5Tool::getAlertResultToJS(result));
        });
    });
}

void H5BaseController::showShareWithContent(const Json& content, bool toPlatform) {
    RVShareContent shared = shareContentOf(content);
    const ShareFinished finished = [](ShareType type, int state) {
        if (state == ShareState::Succeeded)
            CommonFunc::showTip(RVShareSheet::tipAfter(type));
    };
    if (toPlatform)
        RVShareTool::shareWithType(static_cast<ShareType>(content["share_platform"].safeInteger()), shared,
                                   finished);
    else
        RVShareSheet::showWithContent(shared, finished);
}

void H5BaseController::actRequestCaptchaVerify() {
    RVCaptchaVerify::requestCaptchaShowView(this, {.captchaSecond = [this](const CaptchaResult& result) {
                                                callHandlerToData(H5Tool::getCaptchaToJS(QJsonObject{
                                                    {"geetest_challenge", result.challenge},
                                                    {"geetest_seccode", result.seccode},
                                                    {"geetest_validate", result.validate},
                                                }));
                                            }});
}

void H5BaseController::routeLink(const QUrl& address, bool mayLeave) {
    if (mayLeave && openOutside(address))
        return;
    const QString roomId = roomIdOfAppLink(address);
    if (roomId.isEmpty())
        return;
    RVStatTool::trackEvent("goto_liveroom", "H5");
    RVRoomConfig config;
    config.ID = roomId;
    Router::shared().open(pages::gameRoom, config);
}

void H5BaseController::didFinishLoading() {
    closeBtn_->setVisible(broswer_->page()->canGoBack());
    broswer_->page()->runScript(kShareOptionsScript, this,
                                [this](const QJsonValue& result) { parseJSData(result); });
}

void H5BaseController::parseJSData(const QJsonValue& result) {
    // Options that are not the JSON text of an object count as none.
    shareInfo_ = Json::parse(result.toString().toUtf8()).safeDict();
}

void H5BaseController::backBtnClick() {
    if (closeBtn_->isHidden() || !broswer_->page())
        closeBtnClick();
    else
        broswer_->page()->goBack();
}

void H5BaseController::closeBtnClick() {
    leave();
}

void H5BaseController::moreBtnClick() {
    getNewShareInfo([this] {
        runJScode(kShareOpenedScript);
        shareH5();
    });
}

void H5BaseController::getNewShareInfo(Action done) {
    if (!broswer_->page())
        return;
    broswer_->page()->runScript(kShareOptionsScript, this,
                                [this, done = std::move(done)](const QJsonValue& result) {
                                    parseJSData(result);
                                    done();
                                });
}

void H5BaseController::shareH5() {
    const Json info(shareInfo_);
    const QString title = info["title"].safeString();
    const QString link = info["link"].safeString();
    RVShareContent shared;
    shared.title = CommonFunc::isEmptyString(title) ? kDefaultShareTitle : title;
    shared.content = shared.title;
    shared.url = CommonFunc::isEmptyString(link) ? CommonFunc::deleteParameter("sid", urlString_) : link;
    shared.imageUrl = info["imgUrl"].safeString();
    RVShareSheet::showH5WithContent(shared,
                                    [self = QPointer(this), link = shared.url](ShareType type, int state) {
                                        if (state != ShareState::Succeeded)
                                            return;
                                        RVStatTool::trackEvent(kShareEvent, kShareSucceeded);
                                        switch (type) {
                                        case ShareType::OpenInBrowser:
                                            SystemOpener::shared().open(link);
                                            return;
                                        case ShareType::Refresh:
                                            if (self && self->broswer_->page())
                                                self->broswer_->page()->reload();
                                            return;
                                        case ShareType::CopyLink:
                                            return CommonFunc::showTip(RVShareSheet::tipAfter(type));
                                        default:
                                            CommonFunc::showTip(RVShareSheet::tipAfter(type));
                                            if (self)
                                                self->runJScode(kSharedScript);
                                        }
                                    });
}

void H5BaseController::runJScode(const QString& script) {
    if (broswer_->page())
        broswer_->page()->runScript(script);
}

void H5Controller::viewDidDisappear() {
    H5BaseController::viewDidDisappear();
    broswer()->loadHTMLString({});
}

}  // namespace rovane
