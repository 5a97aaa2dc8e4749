#include "App/Shell/AppDelegate.h"

#include "Account/Model/UserTool.h"
#include "Anchor/Model/AnchorStatus.h"
#include "App/Shell/AppPages.h"
#include "App/Shell/GuideController.h"
#include "App/Shell/MainController.h"
#include "App/Shell/ScreenPrompter.h"
#include "App/Shell/UpdateCheck.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "App/State/RVSettings.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/ImageLoader.h"
#include "Common/Model/Links.h"
#include "Common/Model/Notifications.h"
#include "Gift/Model/PropTool.h"
#include "Gift/View/GiftPictures.h"
#include "Home/Model/HomeTool.h"
#include "Home/Model/LaunchAds.h"
#include "Home/Model/RVThemeManager.h"
#include "Media/MediaPlayer.h"
#include "Message/Model/RVPushManager.h"
#include "Network/RVNetWorkManager.h"
#include "Pay/Model/IAPTool.h"
#include "Platform/DataFolder.h"
#include "Platform/Desktop/DesktopKits.h"
#include "Platform/SystemOpener.h"
#include "Records/HeldPictures.h"
#include "Room/View/PlayController.h"
#include "Room/View/Portrait/PortraitPictures.h"
#include "Ui/PaintWatch.h"
#include "Ui/Pictures.h"
#include "Ui/Trace.h"
#include "User/View/LevelPictures.h"

#include <QCoreApplication>

namespace rovane {
namespace {

/// What a stream's or a camera's thread takes at most to see that its player or publisher has closed.
constexpr std::chrono::seconds kEnginesEnd{5};

/// The records' pictures come from the picture cache and the catalogue.
class AppPictures final : public HeldPictures {
public:
    QImage downloaded(const QString& address) const override {
        return ImageLoader::shared().downloaded(address);
    }
    QImage named(const QString& name, QSize size) const override {
        return Pictures::named(name, size).toImage();
    }
};

void loadPictures() {
    Pictures::shared().addFolder(":/pictures");
    addLevelPictures();
    addGiftPictures();
    addPortraitPictures();
}

void checkAppStatus() {
    RVGlobalObject& global = RVGlobalObject::shared();
    HomeTool::checkAppStatus({.owner = &global, .success = [&global](const Json& reply) {
                                  global.setIsReviewed(reply["data"]["status"].safeInteger() != 0);
                              }});
}

/// What the user who goes leaves behind is forgotten before anything hears of the next one. The network
/// manager is asked for, rather than left to listen, since the cookies it stores go even if it was not made.
void forgetWhatTheUserLeaves(const RVSession& session) {
    QObject::connect(&session, &RVSession::userSwitching, &session, [](UserSwitch how) {
        UserTool::forgetUserRecord();
        if (how == UserSwitch::SignOut)
            RVNetWorkManager::shared().clearCookies();
    });
}

void showMainController() {
    Screen::current().setRootPage(std::make_unique<MainController>());
    // The question of push permission comes after the guide, not over it.
    RVPushManager::shared().start();
}

}  // namespace

AppDelegate::AppDelegate(const LaunchOptions& options) {
    // What tells others which build this is, such as the web pages' user agent, reads it from Qt.
    QCoreApplication::setApplicationVersion(DeviceTool::appVersion());
    provideServices(options);
    loadPictures();
    window_ = std::make_unique<PhoneWindow>();
    window_->setWindowTitle(RVAPIConfig::shared().isAdhoc() ? "洛凡直播内测" : "洛凡直播");
    window_->setWindowIcon(Pictures::named("app_icon"));
    startServices();
    showFirstPage(options.link);
    window_->show();
}

AppDelegate::~AppDelegate() {
    // The pages go first, while the services that they use are still there.
    window_.reset();
    // Then the threads of their players and publishers: a camera's draws its pictures with the
    // application's fonts, which go with the application.
    MediaPlayer::waitUntilAllEnded(kEnginesEnd);
}

void AppDelegate::provideServices(const LaunchOptions& options) {
    scope_.provide<DataFolder>(options.dataFolder);
    Trace::provideIfAsked(scope_);
    // Made now, so that they outlive the services that use them while they end.
    Clock::shared();
    Device::shared();
    const RVAPIConfig& config = scope_.provide<RVAPIConfig>(options.settings);
    provideDesktopKits(scope_, config.setting("remoteConfig").safeDict(), config.baseUrl(),
                       config.setting("customerServiceUrl").safeString());
    scope_.provide<Prompter, ScreenPrompter>();
    scope_.provide<HeldPictures, AppPictures>();
    addAppPages(scope_.provide<Router>());
}

void AppDelegate::startServices() {
    RVSession& session = RVSession::shared();
    forgetWhatTheUserLeaves(session);
    // Made now: the settings store their first values, and the session hears of a sign-in gone invalid.
    RVSettings::shared();
    QObject::connect(&Device::shared(), &Device::linkOpened, window_.get(), &AppDelegate::openLink);
    QObject::connect(&Notifications::shared(), &Notifications::enterRoom, window_.get(),
                     &enterRoomFromOutside);
}

void AppDelegate::askTheServers(QWidget* window) {
    RVSession& session = RVSession::shared();
    RVThemeManager::shared().checkTheme();
    checkAppStatus();
    // For the next launch: this one picks its ad from what the last one stored.
    ADManager::shared().loadAD(Screen::sizeIn(Orientation::Portrait));
    IAPTool::shared().initProducts();
    PropTool::updatePropConfigs(&RVGlobalObject::shared());
    checkUpdate(window);
    if (session.isLogin()) {
        UserTool::getUserInfo(
            {.owner = &session, .success = [](const Json&) { MeController::updateAnchorReviewStatus(); }});
    }
}

void AppDelegate::showFirstPage(const QUrl& link) {
    const bool isVersionFirst = RVSettings::shared().value(kGuidedVersion) != DeviceTool::appVersion();
    RVGlobalObject::shared().setIsVersionFirst(isVersionFirst);
    // A start for a link goes straight to it; the guide waits for the next start, and is seen once shown.
    if (isVersionFirst && link.isEmpty()) {
        Screen::current().setRootPage(std::make_unique<GuideController>([] {
            RVSettings::shared().setValue(kGuidedVersion, DeviceTool::appVersion());
            showMainController();
        }));
    } else {
        showMainController();
    }
    // The first picture needs none of this: it comes once that is on the screen, in the same order. The
    // replies to these requests would otherwise be handled before it.
    afterNextPaint(window_.get(), [window = window_.get(), link] {
        askTheServers(window);
        MediaPlayer::preloadEngine();
        PlayController::warmUp(*Screen::current().rootPage());
        if (!link.isEmpty())
            openLink(link);
    });
}

void AppDelegate::openLink(const QUrl& link) {
    if (const QString roomId = roomIdOfLink(link, RVAPIConfig::shared().baseUrl()); !roomId.isEmpty())
        emit Notifications::shared().enterRoom(roomId, false);
    else if (link.scheme() != "rovane")
        SystemOpener::shared().open(link.toString());
}

}  // namespace rovane
