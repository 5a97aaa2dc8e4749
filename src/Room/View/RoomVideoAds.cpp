#include "Room/View/RoomVideoAds.h"

#include "App/State/RVRemoteConfig.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/Router.h"
#include "Platform/Random.h"
#include "Player/Model/RVPlayLiveModel.h"
#include "Room/Model/RoomCommands.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomStyles.h"
#include "Web/Model/WebRoutes.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::AdCountdown;

/// An order waits up to this many whole seconds, so that a room's viewers do not all ask at once.
constexpr int kLongestWait = 4;
constexpr int kCountdownStart = 10;
}  // namespace

RoomVideoAds::RoomVideoAds(Room room)
    : room_(std::move(room)),
      container_(room_.over.add<RVVideoAdContainer>()),
      timerBtn_(room_.over.add<RVTimerBtn>(kCountdownStart, "即将播放广告：", "s")),
      maker_(*container_->contentView()) {
    container_->setVisible(false);
    connect(timerBtn_, &RVTimerBtn::timerEnded, this, &RoomVideoAds::countdownEnded);
    connect(container_->endBtn(), &Button::clicked, this, &RoomVideoAds::endAd);
    connect(container_->backBtn(), &Button::clicked, this, &RoomVideoAds::adBack);
    maker_.setupHandles([this] { started(); }, [this](bool forced) { ended(forced); },
                        [this](qint64 delay, bool autoPlay) { adLoaded(delay, autoPlay); });
    for (const auto link : {&InteractiveVideoLayer::redPacketLinkOpened,
                            &InteractiveVideoLayer::webLinkOpened, &InteractiveVideoLayer::pictureLinkOpened})
        connect(&overlayLayer_, link, this, &RoomVideoAds::openOverlayPage);
    connect(&overlayLayer_, &InteractiveVideoLayer::adBegan, this, [this] {
        if (anchorLive())
            room_.stream.pausePlayer();
    });
    connect(&overlayLayer_, &InteractiveVideoLayer::adEnded, this, [this] {
        if (anchorLive())
            room_.stream.resumePlayer();
    });
}

void RoomVideoAds::resetOverlay(QWidget& player) {
    delete overlay_;
    if (!RVRemoteConfig::shared().isInteractiveVideo())
        return;
    overlay_ =
        InteractiveVideoKit::shared().makeView(player, {.userId = room_.session.config().ID}, overlayLayer_);
    overlay_->setGeometry(player.rect());
}

void RoomVideoAds::openOverlayPage(const QString& address) {
    if (address.isEmpty())
        return;
    if (room_.pagesInSheet)
        return Router::shared().open(pages::popupWeb, PopupWebPage{.address = address});
    Router::shared().open(pages::webPage,
                          {.address = address, .title = "活动", .opening = WebAddress::Opening::Presented});
}

RoomVideoAds::~RoomVideoAds() = default;

bool RoomVideoAds::playsLive() const {
    const RVPlayLiveModel* play = room_.stream.liveModel();
    return play && play->liveOrVideo && !play->chatMode;
}

bool RoomVideoAds::anchorLive() const {
    const RVPlayLiveModel* play = room_.stream.liveModel();
    return play && play->liveStatus == LiveStatus::Live && room_.stream.hasStream();
}

void RoomVideoAds::listen(QObject* listening) {
    RoomCommands{.adOrdered = [this](const VideoAdOrder& order) { didRecivedStartAD(order); }}.subscribe(
        ChatConnection::shared(), listening);
}

void RoomVideoAds::didRecivedStartAD(const VideoAdOrder& order) {
    const std::chrono::seconds wait{Random::between(0, kLongestWait)};
    Clock::after(wait, &pending_, [this, order] { startAd(order); });
}

void RoomVideoAds::startAd(const VideoAdOrder& order) {
    if (!order.isAccepted(room_.kinds) || !playsLive() || maker_.isShowing())
        return;
    if (order.isCountdown())
        maker_.setCrrDelayTime(order.countdown());
    maker_.requestAd(VideoAdMaker::createAdUrlWithSource(order.source, room_.session.config().ID, order.kind,
                                                         room_.session.knownInfo().url),
                     !order.isCountdown());
}

void RoomVideoAds::adLoaded(qint64 delay, bool autoPlay) {
    if (!autoPlay)
        timerBtn_->setupTimer(static_cast<int>(delay));
}

void RoomVideoAds::countdownEnded() {
    timerBtn_->setVisible(false);
    if (playsLive())
        maker_.start();
}

void RoomVideoAds::started() {
    // The room may have turned to its chat alone or to a recording while the ad loaded.
    if (!playsLive())
        return maker_.forceEndAd(false);
    container_->setVisible(true);
    container_->raise();
    room_.stream.stopForAd();
    emit adStarted();
}

void RoomVideoAds::ended(bool forced) {
    container_->setVisible(false);
    // Nothing is left to count down to.
    timerBtn_->stopTimer();
    if (!forced) {
        room_.stream.stopForAd();
        room_.stream.play();
    }
    emit adEnded();
}

void RoomVideoAds::placeOver(QRect area) {
    container_->setGeometry(area);
    if (overlay_)
        overlay_->setGeometry(overlay_->parentWidget()->rect());
    timerBtn_->setGeometry(area.right() + 1 - looks::countdownInset - looks::countdown.width(),
                           area.top() + looks::countdownTop, looks::countdown.width(),
                           looks::countdown.height());
}

void RoomVideoAds::endAd() {
    maker_.forceEndAd(false);
}

void RoomVideoAds::leave() {
    pending_.reset();
    maker_.forceEndAd(true);
}

void RoomVideoAds::roomChanged() {
    maker_.forceEndAd(true);
}

void RoomVideoAds::playStreamUnlessShowing() {
    if (!isShowing())
        room_.stream.play();
}

void RoomVideoAds::modeChanging() {
    // Only an ad on screen has the stream to give back; one still loading just goes.
    maker_.forceEndAd(!maker_.isShowing());
}

}  // namespace rovane
