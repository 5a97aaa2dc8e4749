#include "Room/View/RoomQuizzes.h"

#include "Account/Model/AccountRoutes.h"
#include "Activity/View/RVActivityGuessView.h"
#include "Activity/View/RVGuessResController.h"
#include "Activity/View/RVGuessView.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Links.h"
#include "Common/Model/Notifications.h"
#include "Common/View/Messages.h"
#include "Platform/Random.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Player/View/VideoPlayer.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomChatRules.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomChatReceiver.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Page.h"
#include "Web/Model/PlatformHosts.h"

#include <QCoreApplication>

namespace rovane {
namespace {

namespace looks = RoomStyles::Quizzes;

/// The room that the application builds at start-up, which asks for nothing.
constexpr auto kWarmUpRoom = "-1";
constexpr auto kGuestReason = "登录以后可以参与竞猜哦~";
constexpr Duration kRemoveAfterStop = 2s;
/// The check of an earlier bet waits up to this many whole seconds.
constexpr int kLongestCheckDelay = 4;

bool isSignedIn() {
    return RVSession::shared().isLogin();
}

QString viewerUid() {
    return RVSession::shared().user().uid;
}

}  // namespace

RoomQuizzes::RoomQuizzes(Page& page, VideoPlayer& player, RoomSession& session, const RoomChatReceiver& chat)
    : page_(page),
      player_(player),
      session_(session),
      actGuessManager_(
          [this](RVActivityGuessManger::Kind kind, const RVActivityGuessManger::Payload& payload) {
              managerResult(kind, payload);
          }) {
    connect(player.liveControl(), &LiveControl::liveStartGuessBtnDown, this,
            [] { Router::shared().open(pages::loginGate, kGuestReason); });
    connect(&chat, &RoomChatReceiver::listeningBegan, this, &RoomQuizzes::listen);
    connect(&Notifications::shared(), &Notifications::userSignIn, this, &RoomQuizzes::signedIn);
}

RoomQuizzes::~RoomQuizzes() {
    removeGuessView();
}

RVGuessView* RoomQuizzes::guessView() const {
    return player_.liveControl()->guessView();
}

void RoomQuizzes::updateGuessStatus() {
    const QString roomId = session_.config().ID;
    if (roomId != roomId_) {
        // The quizzes of the room before are not this room's to stake on.
        roomId_ = roomId;
        visit_.reset();
        guessView()->setDataArr({});
        removeGuessView();
    }
    if (roomId == kWarmUpRoom || !isSignedIn())
        return;
    player_.liveControl()->setShouldShowGuess(false);
    LiveTool::getGuessList(roomId, {
                                       .owner = session_.load(),
                                       .success =
                                           [this](const Json& reply) {
                                               GuessList list = listOf<RVGuessItemModel>(reply["data"]);
                                               if (list.empty())
                                                   return;
                                               player_.liveControl()->setShouldShowGuess(true);
                                               guessView()->setDataArr(GuessRules::mergeOwnStakes(
                                                   std::move(list), {}, viewerUid()));
                                           },
                                   });
}

void RoomQuizzes::listen(QObject* listening) {
    BarrageTool& chat = ChatConnection::shared();
    actGuessManager_.listen(chat, listening);
    const auto signedInOnly = [](auto handler) {
        return [handler](const auto& value) {
            if (isSignedIn())
                handler(value);
        };
    };
    GuessCommands{
        .list = signedInOnly([this](const GuessList& list) { didReciveGuessList(list); }),
        .modify = signedInOnly([this](const RVGuessItemModel& change) { didRecivGuessModify(change); }),
        .stop = signedInOnly([this](const RVGuessItemModel& change) { didReciveGuessStop(change); }),
        .end = signedInOnly([this](const RVGuessItemModel& change) { didReciveGuessEnd(change); }),
        .notify = signedInOnly([this](const QString& text) { didReciveGuessNotify(text); }),
    }
        .subscribe(chat, listening);
}

void RoomQuizzes::didReciveGuessList(const GuessList& list) {
    player_.liveControl()->setShouldShowGuess(true);
    guessView()->setDataArr(GuessRules::mergeOwnStakes(list, guessView()->dataArr(), viewerUid()));
}

void RoomQuizzes::didRecivGuessModify(const RVGuessItemModel& change) {
    const int staked = GuessRules::applyModify(guessView()->records(), change, viewerUid());
    for (int told = 0; told < staked; ++told)
        CommonFunc::showAlert("竞猜结果修改", QString("竞猜:%1").arg(change.question));
    guessView()->relodData();
}

void RoomQuizzes::didReciveGuessStop(const RVGuessItemModel& change) {
    GuessRules::applyStop(guessView()->records(), change);
    guessView()->relodData();
}

void RoomQuizzes::didReciveGuessEnd(const RVGuessItemModel& change) {
    GuessList& records = guessView()->records();
    const auto held = std::ranges::find(records, change.ID, &RVGuessItemModel::ID);
    const bool wasEnded = held != records.end() && held->isEnded();
    GuessRules::applyEnd(records, change);
    guessView()->relodData();
    if (held != records.end() && !wasEnded && held->isEnded() && held->userId == viewerUid() &&
        held->hasStake())
        showResult(*held, change);
}

void RoomQuizzes::showResult(const RVGuessItemModel& held, const RVGuessItemModel& change) const {
    RVGuessResModel result{
        .title = RVGuessResController::kSettledTitle, .ID = held.ID, .question = held.question};
    const GuessAnswer winner = GuessAnswer(held.answer);
    if (winner != GuessAnswer::First && winner != GuessAnswer::Second) {
        result.result = RVGuessResModel::Void;
    } else if ((winner == GuessAnswer::First ? held.user1 : held.user2) > 0) {
        // What the stake won is the server's to say, for the viewer it names.
        result.result = RVGuessResModel::Won;
        result.amount = change.userId == viewerUid() ? change.income : held.income;
    } else {
        result.result = RVGuessResModel::Lost;
        result.amount = held.user1 + held.user2;
    }
    RVGuessResController::show(std::move(result));
}

void RoomQuizzes::didReciveGuessNotify(const QString& text) {
    guessView()->updateCoin();
    CommonFunc::showAlert("提示", text);
}

// The activity quiz

void RoomQuizzes::managerResult(RVActivityGuessManger::Kind kind,
                                const RVActivityGuessManger::Payload& payload) {
    using Kind = RVActivityGuessManger::Kind;
    switch (kind) {
    case Kind::Start:
        createGuessView();
        actGuessView_->setModel(std::get<RVActivityGuessModel>(payload));
        actGuessView_->setLefttm(actGuessManager_.lefttm());
        checkUserBettingLater();
        break;
    case Kind::Reward:
        CommonFunc::showTip(std::get<QString>(payload), &page_);
        break;
    case Kind::Refresh:
        if (actGuessView_)
            actGuessView_->refreshData(std::get<QStringList>(payload));
        break;
    case Kind::End:
        if (actGuessView_)
            actGuessView_->forceEnd();
        Clock::after(kRemoveAfterStop, &visit_, [this] { removeGuessView(); });
        break;
    case Kind::Confirmed:
        if (actGuessView_)
            actGuessView_->bettingBtnRefreshed(actGuessManager_.isLeft());
        CommonFunc::showTip(std::get<QString>(payload), &page_);
        break;
    case Kind::Used:
        if (const int side = std::get<int>(payload); side != -1 && actGuessView_) {
            actGuessView_->setForbidden(true);
            actGuessView_->bettingBtnRefreshed(side == 0);
        }
        break;
    }
}

void RoomQuizzes::createGuessView() {
    if (actGuessManager_.isViewOn && actGuessView_)
        return;
    actGuessView_ = page_.add<RVActivityGuessView>();
    const QSize size = RVActivityGuessView::kSize;
    actGuessView_->setFrame(QRect(page_.width() / 2 + looks::cardRightOfCentre - size.width() / 2,
                                  page_.height() - looks::cardTopFromBottom, size.width(), size.height()));
    actGuessView_->setVisible(!DeviceTool::isPortrait());
    actGuessView_->raise();
    connect(actGuessView_, &RVActivityGuessView::clickBlk, this, [this](RVActivityGuessView::Tap tap) {
        switch (tap) {
        case RVActivityGuessView::Tap::Close:
            return removeGuessView();
        case RVActivityGuessView::Tap::Left:
            return bet(true);
        case RVActivityGuessView::Tap::Right:
            return bet(false);
        case RVActivityGuessView::Tap::Theme:
            return actGuessJumpToWeb();
        }
    });
    actGuessManager_.isViewOn = true;
}

void RoomQuizzes::removeGuessView() {
    actGuessManager_.isViewOn = false;
    if (!actGuessView_)
        return;
    actGuessView_->destroy();
    actGuessView_->dispose();
    actGuessView_ = nullptr;
}

void RoomQuizzes::turned(bool landscape) {
    if (!actGuessView_)
        return;
    const QSize size = RVActivityGuessView::kSize;
    actGuessView_->setFrame(QRect(page_.width() / 2 + looks::cardRightOfCentre - size.width() / 2,
                                  page_.height() - looks::cardTopFromBottom, size.width(), size.height()));
    actGuessView_->setVisible(landscape);
}

void RoomQuizzes::signedIn() {
    checkUserBettingLater();
}

void RoomQuizzes::checkUserBettingLater() {
    Clock::after(std::chrono::seconds(Random::between(0, kLongestCheckDelay)), &visit_,
                 [this] { checkUserBetting(); });
}

void RoomQuizzes::checkUserBetting() {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin() || !session.user().isBindMobile() || !actGuessManager_.isViewOn)
        return;
    const RVRoomInfo info = session_.knownInfo();
    RVActivityGuessManger::send(ChatConnection::shared(),
                                actGuessManager_.ckbetData(session.user().uid, info.ID, info.gameId));
}

bool RoomQuizzes::isUserAbleToGuess() {
    const RVSession& session = RVSession::shared();
    if (!session.isLogin()) {
        Router::shared().open(pages::loginGate, "参与竞猜需要登录");
        return false;
    }
    if (!session.user().isBindMobile()) {
        RoomChatRules::offerBinding("参与竞猜请绑定手机", QCoreApplication::instance());
        return false;
    }
    return true;
}

void RoomQuizzes::bet(bool isLeft) {
    if (!isUserAbleToGuess())
        return;
    const RVRoomInfo info = session_.knownInfo();
    RVActivityGuessManger::send(ChatConnection::shared(), actGuessManager_.bettingDataIsLeft(
                                                              isLeft, viewerUid(), info.ID, info.gameId));
}

void RoomQuizzes::actGuessJumpToWeb() const {
    if (!actGuessView_)
        return;
    const QString address = actGuessView_->model().url.trimmed();
    if (!PlatformHosts::isWebAddress(address))
        return;
    VideoPlayerTool::toFullScreen(false);
    Router::shared().open(pages::webPage, {address, {}});
}

}  // namespace rovane
