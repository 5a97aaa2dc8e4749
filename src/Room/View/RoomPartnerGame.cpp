#include "Room/View/RoomPartnerGame.h"

#include "Account/Model/AccountRoutes.h"
#include "App/State/RVAPIConfig.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Router.h"
#include "Partner/Model/RVSgsHelper.h"
#include "Partner/View/PartnerViews.h"
#include "Partner/View/RVPresentView.h"
#include "Partner/View/RVSgsAccountForm.h"
#include "Partner/View/RVSgsLinesView.h"
#include "Partner/View/RVSgsTaskView.h"
#include "Partner/View/RVSgsView.h"
#include "Records/RVRoomInfo.h"
#include "Room/View/RoomChat.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Alert.h"
#include "Ui/Page.h"
#include "Web/Model/WebRoutes.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::PartnerGame;

constexpr auto kNotSignedIn = "你还未登陆";

bool isSignedInToChat() {
    return RVSession::shared().isLogin() && ChatConnection::isSignedIn();
}

}  // namespace

RoomPartnerGame::RoomPartnerGame(Page& room, RVMoreView& entries, const RoomChat& chat,
                                 std::function<int()> bottomTop)
    : room_(room), entries_(entries), bottomTop_(std::move(bottomTop)) {
    connect(&chat, &RoomChat::signedIn, this, &RoomPartnerGame::chatSignedIn);
    connect(&chat, &RoomChat::ownLineCounted, this, &RoomPartnerGame::ownLineCounted);
    connect(&chat, &RoomChat::giftGiven, this, &RoomPartnerGame::giftGiven);
    connect(&RVPresentWebTool::shared(), &RVPresentWebTool::presentReceived, this,
            &RoomPartnerGame::recieveSgsPresent);
}

RoomPartnerGame::~RoomPartnerGame() = default;

QString RoomPartnerGame::gameName() const {
    return isSgsRoom() ? "三国杀" : "三国杀手游";
}

void RoomPartnerGame::infoArrived(const RVRoomInfo& info) {
    gameId_ = info.gameId;
    if (!isPartnerRoom())
        return;
    RVPresentWebTool& tool = RVPresentWebTool::shared();
    tool.setGameType(isSgsRoom() ? RVPresentWebTool::PcGame : RVPresentWebTool::MobileGame);
    tool.getSanguoshaAccountInfo(this, {});
    if (isSgsRoom() && RVSession::shared().isLogin())
        loadTreasureHunt();
}

void RoomPartnerGame::loadTreasureHunt() {
    RVSgsHelper& helper = RVSgsHelper::shared();
    helper.resetDelay();
    helper.loadWithUid(RVSession::shared().user().uid,
                       {.owner = this, .succeed = [this](const QString&) {
                            if (!sgsView_)
                                return void(makeSgsView());  // made loaded, prize lists and all
                            sgsView_->refreshData();
                            sgsView_->sgsContentView()->taskView()->sgsTaskRefreshData();
                            sgsView_->sgsContentView()->linesView()->refreshData();
                        }});
}

void RoomPartnerGame::roomChanging() {
    // Until its chat has signed in, a room offers the entry of the hunt, as a new page does.
    entries_.setIconHidden(false, RVMoreView::PartnerGift);
    entries_.setIconHidden(true, RVMoreView::PartnerGame);
}

void RoomPartnerGame::chatSignedIn() {
    if (!isPartnerRoom()) {
        entries_.setIconHidden(true, RVMoreView::PartnerGift);
        sgsLocalInfo_.reset();
        return stopCountDown();
    }
    RVPresentWebTool& tool = RVPresentWebTool::shared();
    tool.setGameType(isSgsRoom() ? RVPresentWebTool::PcGame : RVPresentWebTool::MobileGame);
    if (presentView_)
        presentView_->setGameName(gameName());
    if (!RVSession::shared().isLogin()) {
        sgsLocalInfo_.reset();
        return stopCountDown();
    }
    entries_.setIconHidden(!isSgsRoom(), RVMoreView::PartnerGift);
    entries_.setIconHidden(isSgsRoom(), RVMoreView::PartnerGame);
    tool.requestUserPresentInfo(this, [this](const RVPresentList& packs, qint64 watchedSeconds) {
        packsHeard(packs, watchedSeconds);
    });
}

void RoomPartnerGame::packsHeard(const RVPresentList& packs, qint64 watchedSeconds) {
    sgsLocalInfo_.emplace(packs, watchedSeconds);
    entries_.setChanceWithType(entry(), int(sgsLocalInfo_->leftChance));
    if (!sgsTimer_.isActive() && sgsLocalInfo_->leftTime > 0) {
        entries_.setTimeHideWithType(entry(), false);
        entries_.setTimeRemainWithType(entry(), int(sgsLocalInfo_->leftTime));
        sgsTimer_.startRepeating(1s, [this] { sgsTimerUpdate(); });
    } else {
        entries_.setTimeHideWithType(entry(), true);
    }
    packs_ = packs;
    if (presentView_)
        presentView_->updateSubviewsWithModels(packs);
}

void RoomPartnerGame::stopCountDown() {
    sgsTimer_.stop();
}

void RoomPartnerGame::sgsTimerUpdate() {
    if (!isSignedInToChat() || !sgsLocalInfo_)
        return;
    RVSgsLocalTimeInfo& local = *sgsLocalInfo_;
    const RVSgsLocalTimeInfo::Tick tick = local.tick();
    if (tick != RVSgsLocalTimeInfo::Tick::Counting)
        entries_.setChanceWithType(entry(), int(local.leftChance));
    if (tick == RVSgsLocalTimeInfo::Tick::Ended) {
        entries_.setTimeHideWithType(entry(), true);
        stopCountDown();
    }
    entries_.setTimeRemainWithType(entry(), int(local.leftTime));
}

void RoomPartnerGame::moreOpening() {
    if (!isPartnerRoom())
        return;
    const bool counting = RVSession::shared().isLogin() && sgsLocalInfo_ && sgsLocalInfo_->leftTime > 0;
    entries_.setTimeHideWithType(entry(), !counting);
}

void RoomPartnerGame::entryChosen(RVMoreView::Item entry) {
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, kNotSignedIn);
    // The partner game's panels speak through the chat.
    if (!ChatConnection::isSignedIn())
        return CommonFunc::showAlert("还未连接聊天服");
    if (entry == RVMoreView::PartnerGift) {
        RVSgsView& panel = makeSgsView();
        panel.setGeometry(panelFrame(bottomTop_() + looks::sheetGap));
        return panel.showWithAnimation();
    }
    RVPresentView& panel = makePresentView();
    return panel.showWithAnimation();
}

QRect RoomPartnerGame::panelFrame(int top) const {
    // Below the screen until it slides up to `top`.
    return {0, room_.height(), room_.width(), room_.height() - top};
}

RVSgsView& RoomPartnerGame::makeSgsView() {
    if (sgsView_)
        return *sgsView_;
    sgsView_ = room_.add<RVSgsView>();
    RVSgsContentView& content = *sgsView_->sgsContentView();
    connect(content.taskView(), &RVSgsTaskView::linesGetBlk, this, [this](bool claimed) {
        if (claimed)
            sgsView_->refreshData();
    });
    connect(content.linesView(), &RVSgsLinesView::lineUseBlk, this, [this](bool spent) {
        if (spent)
            return sgsView_->refreshData();
        const std::optional<RVSgsOptModel>& state = RVSgsHelper::shared().optModel();
        if (!state || !state->isBind)
            PartnerViews::presentCard(std::make_unique<RVSgsBindController>());
    });
    if (RVSgsHelper::shared().optModel()) {
        sgsView_->refreshData();
        content.taskView()->sgsTaskRefreshData();
        content.linesView()->refreshData();
    }
    return *sgsView_;
}

RVPresentView& RoomPartnerGame::makePresentView() {
    if (presentView_) {
        presentView_->setGeometry(panelFrame(bottomTop_()));
        return *presentView_;
    }
    const int top = bottomTop_();
    presentView_ = room_.add<RVPresentView>(top + looks::sheetGap);
    presentView_->setGeometry(panelFrame(top));
    presentView_->setGameName(gameName());
    if (packs_)
        presentView_->updateSubviewsWithModels(*packs_);
    connect(presentView_, &RVPresentView::presentWanted, this,
            qOverload<const QString&>(&RoomPartnerGame::presentView));
    return *presentView_;
}

void RoomPartnerGame::presentView(const QString& level) {
    claimingLevel_ = level;
    RVPresentWebTool::shared().checkWatchTime(level, this, [this, level](bool reached) {
        if (!reached)
            return showSgsRecieveFailedMsg();
        const std::optional<RVSgsUserInfo>& record = RVPresentWebTool::shared().sgsAccount();
        if (!record || !record->hasAccount())
            return void(PartnerViews::presentCard(std::make_unique<RVSgsUserController>(level, gameName())));
        claimDirectly(level);
    });
}

void RoomPartnerGame::claimDirectly(const QString& level) {
    RVPresentWebTool& tool = RVPresentWebTool::shared();
    tool.recievePresent(level, this, [&tool](bool claimed, const QString& message) {
        if (!claimed)
            return CommonFunc::showAlert(message);
        emit tool.presentReceived();
        PartnerViews::presentCard(std::make_unique<RVSgsReceiveController>());
    });
}

void RoomPartnerGame::showSgsRecieveFailedMsg() {
    const QString page = isSgsRoom() ? "/act/sgs/h/index.html" : "/act/sgs/h/index2.html";
    Alert::show({}, "一大波礼包正在袭来",
                {{"再等等", {}}, {"查看详情", [page] {
                                      Router::shared().open(
                                          pages::webPage,
                                          {.address = RVAPIConfig::shared().mobileSite() + page,
                                           .title = "三国杀礼包说明",
                                           .opening = WebAddress::Opening::Presented});
                                  }}});
}

void RoomPartnerGame::recieveSgsPresent() {
    const qint64 chance = sgsLocalInfo_ ? --sgsLocalInfo_->leftChance : 0;
    entries_.setChanceWithType(entry(), int(chance));
    if (presentView_)
        presentView_->markClaimed(claimingLevel_);
    claimingLevel_.clear();
}

void RoomPartnerGame::ownLineCounted() {
    if (isSgsRoom())
        RVSgsHelper::shared().countOwnChatLine();
}

void RoomPartnerGame::giftGiven(const GiftGiven& gift) {
    if (!isSgsRoom() || !RVSession::shared().isLogin() || gift.uid != RVSession::shared().user().uid)
        return;
    RVSgsHelper::shared().countOwnGift(gift.kind);
}

bool RoomPartnerGame::holdsRotation() const {
    return (sgsView_ && sgsView_->isShown()) || (presentView_ && presentView_->isShown());
}

void RoomPartnerGame::roomClosed() {
    stopCountDown();
    RVPresentWebTool::shared().clearData();
    RVSgsHelper::shared().resetDelay();
}

}  // namespace rovane
