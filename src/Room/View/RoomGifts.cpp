#include "Room/View/RoomGifts.h"

#include "Account/Model/AccountProfile.h"
#include "Account/Model/AccountRoutes.h"
#include "Account/Model/UserTool.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVSession.h"
#include "Chat/Model/ChatConnection.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Router.h"
#include "Common/View/Messages.h"
#include "Gift/Model/GiftCommands.h"
#include "Gift/View/MPGiftView.h"
#include "Pay/Model/PayRoutes.h"
#include "Player/Model/VideoPlayerTool.h"
#include "Room/Model/LiveTool.h"
#include "Room/Model/RoomSession.h"
#include "Room/View/RoomChatReceiver.h"
#include "Ui/Page.h"

namespace rovane {

RoomGifts::RoomGifts(MPGiftView& panel, Room room) : panel_(panel), room_(room) {
    panel_.hide();
    connect(&panel_, &MPGiftView::sendGiftIndex, this, &RoomGifts::sendGiftIndex);
    connect(&panel_, &MPGiftView::fireIndex, this, &RoomGifts::fireIndex);
    connect(&panel_, &MPGiftView::goRecharge, this, &RoomGifts::goRecharge);
}

void RoomGifts::loadGifts(const RVRoomConfig& room, Owner owner) {
    LiveTool::loadLiveGift(room.ID, {
                                        .owner = owner,
                                        .success =
                                            [this, gender = room.gender](const Json& reply) {
                                                giftList_ = listOf<RVGiftModel>(reply["data"]);
                                                RVGiftModel::genderGiftList(giftList_, gender);
                                                panel_.setDatas(giftList_);
                                                showFireworks();
                                            },
                                    });
}

void RoomGifts::setRoomInfo(const RVRoomInfo& info) {
    panel_.setRoomInfo(info);
    firesAllowed_ = info.permission.firework != 0;
    showFireworks();
}

void RoomGifts::showFireworks() {
    panel_.setFireworks(firesAllowed_ ? RVUseFireworkModel::onSale() : std::vector<RVUseFireworkModel>{});
}

void RoomGifts::controlGiftClick(bool portrait) {
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "还未登录");
    panel_.updateRich();
    panel_.showWithAnimation();
    panel_.showPortrait(portrait);
    panel_.show();
    panel_.raise();
}

void RoomGifts::showFireworkPanel() {
    controlGiftClick(true);
    panel_.portraitView()->jumpTo(MPGiftPage::Fireworks);
}

void RoomGifts::sendGiftIndex(int index, int count) {
    RVSession& session = RVSession::shared();
    if (!ChatConnection::isSignedIn())
        return showMessage("尚未连接聊天服");
    if (const RVRoomInfo* room = CurrentRoom::shared().info(); room && room->uid == session.user().uid)
        return showMessage("不能给自己的直播间送礼");
    if (index < 0 || index >= countOf(giftList_))
        return;
    const RVGiftModel& gift = giftList_[size_t(index)];
    const qint64 cost = gift.price * count;
    const bool inGold = gift.coinType == qint64(CoinType::Gold);
    if (gift.coinType == qint64(CoinType::Coin) && cost > session.user().rich.coin.count)
        return CommonFunc::showConfirm("洛凡币不足", "前往充值", this, [this] { goRecharge(); });
    if (inGold && cost > session.user().rich.gold.count)
        return CommonFunc::showConfirm("金币不足", "前往充值", this, [this] { goRecharge(); });
    keptGift_ = KeptGift{.gift = gift, .count = count};
    send(*keptGift_);
}

bool RoomGifts::send(const KeptGift& kept) {
    if (!GiftCommands::sendGift(ChatConnection::shared(), integerValue(kept.gift.ID), kept.count))
        return false;
    CommonFunc::showTip("礼物已送达");
    const qint64 cost = kept.gift.price * kept.count;
    if (kept.gift.coinType == qint64(CoinType::Gold))
        lower(CoinType::Gold, cost);
    else if (kept.gift.coinType == qint64(CoinType::Coin))
        lower(CoinType::Coin, cost);
    return true;
}

void RoomGifts::hear(const RoomChatReceiver& chat, const RoomSession& session) {
    connect(&chat, &RoomChatReceiver::giftGiven, this, &RoomGifts::giftEchoed);
    connect(&chat, &RoomChatReceiver::spendingHeldBack, this, &RoomGifts::giftHeldBack);
    connect(&chat, &RoomChatReceiver::spendingChecked, this,
            [this, &session](const SpendingCheckResult& result) {
                spendingVerified(result, session.config().ID);
            });
}

void RoomGifts::giftHeldBack() {
    UserTool::userRichUpdate();
}

void RoomGifts::giftEchoed(const GiftGiven& gift) {
    if (keptGift_ && gift.uid == RVSession::shared().user().uid && gift.giftId == keptGift_->gift.ID)
        keptGift_.reset();
}

void RoomGifts::spendingVerified(const SpendingCheckResult& result, const QString& roomId) {
    if (!result.passed())
        return;
    const bool ours = result.roomId == roomId && result.uid == RVSession::shared().user().uid;
    if (ours && keptGift_ && send(*keptGift_))
        keptGift_.reset();
    CommonFunc::showAlert("提示", "验证成功!");
}

void RoomGifts::fireIndex(int index) {
    RVSession& session = RVSession::shared();
    if (!session.isLogin())
        return Router::shared().open(pages::loginGate, "你还未登录");
    if (!ChatConnection::isSignedIn())
        return showMessage("尚未连接聊天服");
    const std::vector<RVUseFireworkModel> fireworks = RVUseFireworkModel::onSale();
    if (index < 0 || index >= countOf(fireworks))
        return;
    const int tier = session.user().slevel.pos;
    if (index + RVFireTool::kLowestLevel > tier)
        return CommonFunc::showTip("您的等级不可以使用该烟花!");
    const RVUseFireworkModel firework = fireworks[size_t(index)];
    if (session.user().rich.gold.count < firework.gold)
        return CommonFunc::showConfirm("金币不足", "前往充值", this, [this] { goRecharge(); });
    const QString question = QString("您确认要花费%1, 在当前房间燃放%2").arg(firework.detail, firework.name);
    CommonFunc::showConfirm("确认信息", question, this, [this, firework, tier] {
        // The gold goes only with a firework that was sent.
        if (GiftCommands::lightFirework(ChatConnection::shared(), int(firework.levelFor(tier))))
            lower(CoinType::Gold, firework.gold);
    });
}

void RoomGifts::showMessage(const QString& text) {
    // Over the room, for two seconds, whether or not the panel is open.
    if (Page* room = nearest<Page>(&panel_))
        CommonFunc::showMessage(text, room);
}

void RoomGifts::lower(CoinType type, qint64 amount) {
    if (type == CoinType::Gold)
        Wallet::spendGold(amount);
    else
        Wallet::spendCoins(amount);
    panel_.updateRich();
}

void RoomGifts::goRecharge() {
    const auto recharge = [] {
        VideoPlayerTool::toFullScreen(false);
        Router::shared().open(pages::recharge);
    };
    if (room_ == Room::Portrait) {
        if (!RVSession::shared().isLogin())
            return Router::shared().open(pages::loginGate, "尚未登录");
        return recharge();
    }
    if (!RVSession::shared().isLogin())
        return Router::shared().open(pages::loginGate, "还未登录");
    panel_.hidenGiftViewCompletion(recharge);
}

}  // namespace rovane
