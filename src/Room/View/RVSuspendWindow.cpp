#include "Room/View/RVSuspendWindow.h"

#include "App/State/RVGlobalObject.h"
#include "App/State/RVSettings.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "MobileRoom/Model/MobileRoomRoutes.h"
#include "Player/Model/RoomPlayer.h"
#include "Room/Model/RoomRoutes.h"
#include "Room/Model/RoomTips.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Button.h"
#include "Ui/Screen.h"
#include "Ui/Spinner.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::MiniPlayer;

constexpr Duration kCloseTipDuration = 3s;
}  // namespace

RVSupendContentView::RVSupendContentView()
    : loadingAnimation_(add<Spinner>(Colors::surface)),
      refreshBtn_(add<Button>(Icon{"icon_minivideo_refresh", "刷新小窗"})),
      closeBtn_(add<Button>(Icon{"icon_minivideo_close", "关闭小窗"})),
      fullBtn_(add<Button>(Icon{"icon_minivideo_full", "打开直播间"})) {
    setAccessibleName("小窗播放");
    refreshBtn_->setBackground(Colors::black(0.7));
    refreshBtn_->setCornerRadius(looks::refreshSide / 2.0);
    const QSize wide = floatingSize();
    const int shortSide = Metrics::screenShortSide;
    const int longSide = Metrics::screenLongSide;
    landOrigin_ = {shortSide - wide.width() - kRightMargin, longSide - wide.height() - kBottomMargin};
    verticalOrigin_ = {shortSide - wide.height() - kRightMargin, longSide - wide.width() - kBottomMargin};
    onTap([this] { emit suspendContentTap(); });
    onPan([this](const Drag& drag) { panned(drag); });
    connect(refreshBtn_, &Button::clicked, this, &RVSupendContentView::suspendContentTap);
    connect(fullBtn_, &Button::clicked, this, &RVSupendContentView::suspendContentFullClick);
    connect(closeBtn_, &Button::clicked, this, [this] {
        destroyPlayer();
        emit suspendContentCloseClick();
    });
    setLoadType(LoadType::Playing);
    setControlsShown(false);
}

double RVSupendContentView::scale() const {
    return Metrics::screenShortSide / 320.0;
}

QSize RVSupendContentView::floatingSize() const {
    const QSize wide(qRound(kWideSize.width() * scale()), qRound(kWideSize.height() * scale()));
    return verticalVideo_ ? wide.transposed() : wide;
}

QRect RVSupendContentView::floatingFrame() const {
    return {origin(), floatingSize()};
}

void RVSupendContentView::setData(std::unique_ptr<RVSuspend> data, QRect roomFrame) {
    data_ = std::move(data);
    if (!data_->playerView)
        return;
    attach(data_->playerView.get());
    data_->playerView->show();
    data_->playerView->lower();
    verticalVideo_ = roomFrame.width() < roomFrame.height();
    const QRect target = floatingFrame();
    setControlsShown(false);
    setFrame(roomFrame);
    move_.start({
        .duration = kMoveIn,
        .step =
            [this, roomFrame, target](double progress) {
                const auto between = [progress](int from, int to) {
                    return qRound(from + (to - from) * progress);
                };
                setFrame({between(roomFrame.x(), target.x()), between(roomFrame.y(), target.y()),
                          between(roomFrame.width(), target.width()),
                          between(roomFrame.height(), target.height())});
            },
        .finished = [this] { setControlsShown(true); },
    });
    watchPlayer();
}

std::unique_ptr<RVSuspend> RVSupendContentView::takeData() {
    watching_.reset();
    move_.stop();
    setControlsShown(false);
    if (data_ && data_->playerView)
        data_->playerView->setParent(nullptr);
    return std::move(data_);
}

void RVSupendContentView::destroyPlayer() {
    if (data_ && data_->playerView)
        data_->playerView->shutdownPlayer();
}

void RVSupendContentView::watchPlayer() {
    watching_.reset();
    MediaPlayer* player = data_->playerView->player();
    if (!player)
        return setLoadType(LoadType::Stopped);
    // The window outlives its streams: a closed one must not leave its refresh button over the next.
    setLoadType(player->isPlaying() ? LoadType::Playing : LoadType::Stopped);
    connect(
        player, &MediaPlayer::loadStateChanged, watching_.context(), [this](MediaPlayer::LoadState state) {
            if (state.testFlag(MediaPlayer::PlaythroughOK))
                setLoadType(LoadType::Playing);
            else if (state.testFlag(MediaPlayer::Stalled))
                setLoadType(RVGlobalObject::shared().netStatus() == NetworkKind::None ? LoadType::Stopped
                                                                                      : LoadType::Loading);
        });
    connect(player, &MediaPlayer::playbackStateChanged, watching_.context(),
            [this](MediaPlayer::PlaybackState state) {
                using State = MediaPlayer::PlaybackState;
                if (state == State::Playing)
                    setLoadType(LoadType::Playing);
                else if (state == State::Stopped || state == State::Paused || state == State::Interrupted)
                    setLoadType(LoadType::Stopped);
            });
    connect(player, &MediaPlayer::finished, watching_.context(), [this] { setLoadType(LoadType::Stopped); });
    connect(player, &MediaPlayer::failed, watching_.context(), [this] { setLoadType(LoadType::Stopped); });
    connect(&Device::shared(), &Device::enteredBackground, watching_.context(), [this] {
        if (RVSettings::shared().isAppBackPlay())
            return data_->roomInfo.updateAppBackgroundAudioInfo();
        destroyPlayer();
        setLoadType(LoadType::Stopped);
    });
}

void RVSupendContentView::setLoadType(LoadType type) {
    loadType_ = type;
    loadingAnimation_->setVisible(controlsShown_ && type == LoadType::Loading);
    refreshBtn_->setVisible(controlsShown_ && type == LoadType::Stopped);
}

void RVSupendContentView::setControlsShown(bool shown) {
    controlsShown_ = shown;
    closeBtn_->setVisible(shown);
    fullBtn_->setVisible(shown);
    setLoadType(loadType_);
    setBorder(Colors::textOnDark, shown ? kBorderWidth : 0);
    setNeedsLayout();
}

void RVSupendContentView::layoutChildren() {
    // The player view lies over this view's own paint, so the rim shows around it rather than under it.
    if (data_ && data_->playerView)
        place(data_->playerView.get()).fill(controlsShown_ ? kBorderWidth : 0);
    place(loadingAnimation_).size(looks::spinnerSide, looks::spinnerSide).centerX().centerY();
    place(refreshBtn_).size(looks::refreshSide, looks::refreshSide).centerX().centerY();
    place(closeBtn_).size(looks::buttonSide, looks::buttonSide).right(0).top(0);
    place(fullBtn_).size(looks::buttonSide, looks::buttonSide).right(0).bottom(0);
}

void RVSupendContentView::panned(const Drag& drag) {
    switch (drag.phase) {
    case Drag::Phase::Began:
        move_.finish();
        panBegan_ = pos();
        break;
    case Drag::Phase::Moved:
        move(panBegan_ + drag.translation.toPoint());
        break;
    case Drag::Phase::Ended:
    case Drag::Phase::Cancelled:
        // A drag that an alert, a rotation or the background cut short could leave the player out of sight.
        keepInsideScreen();
        break;
    }
}

void RVSupendContentView::keepInsideScreen() {
    const QRect frame = geometry();
    const QSize screen = parentWidget() ? parentWidget()->size() : QSize();
    const auto inside = [](int position, int length, int limit) {
        if (position + length > limit - kEdgeInset)
            return limit - kEdgeInset - length;
        return position < kEdgeInset ? kEdgeInset : position;
    };
    const QPoint target(inside(frame.x(), frame.width(), screen.width()),
                        inside(frame.y(), frame.height(), screen.height()));
    storeOrigin(target);
    if (target == frame.topLeft())
        return;
    const QPoint from = frame.topLeft();
    move_.start({
        .duration = kSpring,
        .easing = springEasing(0.9),
        .step = [this, from, target](double progress) { move(from + (target - from) * progress); },
    });
}

void RVSupendContentView::storeOrigin(QPoint origin) {
    // The right and bottom edges stay put when the next video stands the other way.
    const int difference = qRound((kWideSize.width() - kWideSize.height()) * scale());
    if (verticalVideo_) {
        verticalOrigin_ = origin;
        landOrigin_ = {std::max(0, origin.x() - difference), origin.y() + difference};
    } else {
        landOrigin_ = origin;
        verticalOrigin_ = {origin.x() + difference, std::max(0, origin.y() - difference)};
    }
}

RVSuspendWindow::RVSuspendWindow() = default;

RVSuspendWindow::~RVSuspendWindow() {
    delete content_.data();
}

void RVSuspendWindow::setData(std::unique_ptr<RVSuspend> data, QRect roomFrame) {
    if (!content_) {
        // Above every page and below the alerts, which must stay within reach wherever it was dragged.
        content_ = Screen::current().floatingLayer()->add<RVSupendContentView>();
        connect(content_, &RVSupendContentView::suspendContentTap, this, &RVSuspendWindow::reopen);
        connect(content_, &RVSupendContentView::suspendContentFullClick, this, &RVSuspendWindow::reopen);
        connect(content_, &RVSupendContentView::suspendContentCloseClick, this, &RVSuspendWindow::closed);
    }
    content_->setData(std::move(data), roomFrame);
}

void RVSuspendWindow::show() {
    if (!content_)
        return;
    content_->raise();
    content_->setOpacity(1);
    content_->show();
}

void RVSuspendWindow::hide() {
    if (content_)
        content_->hide();
}

std::unique_ptr<RVSuspend> RVSuspendWindow::destroy() {
    hide();
    return content_ ? content_->takeData() : nullptr;
}

void RVSuspendWindow::destroyPlayerAndWindow() {
    if (content_)
        content_->destroyPlayer();
    destroy();
}

std::unique_ptr<RVSuspend> RVSuspendWindow::adoptFor(const QString& roomId) {
    const RVSuspend* floating = data();
    if (floating && floating->roomInfo.ID == roomId)
        return destroy();
    closeUnless(roomId);
    return nullptr;
}

void RVSuspendWindow::takeOver(RoomPlayer& player, RoomHandOver handOver) {
    auto data = std::make_unique<RVSuspend>(RVSuspend{std::move(handOver)});
    const QRect frame = player.screenFrame();
    data->playerView = player.handOverStream();
    setData(std::move(data), frame);
    show();
}

void RVSuspendWindow::closeUnless(const QString& roomId) {
    if (const RVSuspend* floating = data(); floating && floating->roomInfo.ID != roomId)
        destroyPlayerAndWindow();
}

void RVSuspendWindow::reopen() {
    const RVSuspend* floating = data();
    const Screen& screen = Screen::current();
    if (!floating || screen.isPresenting())
        return;
    const bool plays = floating->playerView && floating->playerView->player() &&
                       content_->loadType() != RVSupendContentView::LoadType::Stopped;
    const RVRoomInfo info = floating->roomInfo;
    const bool game = floating->game;
    std::vector<RVRoomConfig> rooms = floating->roomConfigs;
    const int index = floating->roomIndex;
    if (!plays)
        destroyPlayerAndWindow();
    if (game || rooms.empty())
        return Router::shared().open(pages::gameRoom, info.toRoomConfig());
    Router::shared().open(pages::portraitRoom, {.rooms = rooms, .index = index, .presented = true});
}

void RVSuspendWindow::closed() {
    destroy();
    Device::shared().setNowPlaying(std::nullopt);
    if (!RoomTips::markCloseTipShown())
        return;
    CommonFunc::showTip("小窗播放,可在我的设置中关闭", Screen::current().rootPage(), Tip::Position::Center,
                        kCloseTipDuration);
}

}  // namespace rovane
