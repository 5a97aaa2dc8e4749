#include "Activity/View/RVLotteryView.h"

#include "Account/View/RVCaptchaVerify.h"
#include "Activity/Model/LotteryChances.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/RVSlotsView.h"
#include "App/State/CurrentRoom.h"
#include "App/State/RVGlobalObject.h"
#include "Common/Model/CommonFunc.h"
#include "Common/View/Messages.h"
#include "Room/Model/LiveTool.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

namespace looks = ActivityStyles::Lottery;

int chances() {
    return LotteryChances::shared().info().chance;
}

}  // namespace

RVLotteryView::RVLotteryView() : slotsView_(add<RVSlotsView>()) {
    slotsView_->charSize = looks::charSize;
    slotsView_->verticalMargin = 10;
    slotsView_->horizontalMargin = 15;
    resultBar_->setCornerRadius(10);
    resultBar_->setClipsToCorners(true);
    startBtn_->setPicture("btn_slots_start_n");
    startBtn_->setPicture("btn_slots_start_h", Button::Pressed);
    startBtn_->setPictureSize({200, 34});
    startBtn_->setAccessibleName("开始抽奖");
    startBtn_->onClick([this] { startAnim(); });
    closeBtn_->setPicture("btn_slots_close_n");
    closeBtn_->setPictureSize({22, 22});
    closeBtn_->setAccessibleName("关闭");
    closeBtn_->onClick([this] {
        if (auto* popup = qobject_cast<Popup*>(parentWidget()))
            popup->dismiss();
    });
    connect(slotsView_, &RVSlotsView::slotsDidStart, this, &RVLotteryView::slotsDidStart);
    connect(slotsView_, &RVSlotsView::slotsDidFinish, this, &RVLotteryView::slotsDidFinish);
    resetSlots();
}

Popup* RVLotteryView::show() {
    return Popup::show(std::make_unique<RVLotteryView>(), {.size = looks::boardSize, .cancellable = false});
}

void RVLotteryView::layoutChildren() {
    place(backView_).fill();
    place(slotsView_).left(60).top(80).size(220, 60);
    place(resultBar_).left(80).top(55).size(160, 20);
    place(resultLabel_).left(80).top(55).size(160, 20);
    place(startBtn_).left(60).top(145).size(200, 34);
    place(closeBtn_).left(242).top(48).size(44, 44);
}

void RVLotteryView::resetSlots() {
    setButtonsEnabled(true);
    resultLabel_->setText(QString("还有%1次机会哦").arg(chances()));
}

void RVLotteryView::startAnim() {
    resetSlots();
    const RVLotteryInfo& lottery = LotteryChances::shared().info();
    // Only the first pull of a series proves that a person pulls.
    if (lottery.chance != lottery.totalChance || !RVGlobalObject::shared().isCaptchaVerify())
        return requestDraw(nullptr);
    RVCaptchaVerify::requestCaptchaShowView(this, {
                                                      .captchaSecond =
                                                          [this](const CaptchaResult& captcha) {
                                                              requestDraw(&captcha);
                                                              CommonFunc::clearAllMessages(this);
                                                          },
                                                      .captchaFailed = [this] { requestDraw(nullptr); },
                                                  });
}

void RVLotteryView::requestDraw(const CaptchaResult* captcha) {
    const std::optional<RVRoomConfig>& room = CurrentRoom::shared().config();
    const QString roomId = room ? room->ID : QString();
    const Callbacks callbacks{
        .owner = &draws_,
        .success = [this](const Json& reply) { drawn(reply); },
        .error = [](const Json& reply) { CommonFunc::showAlert(reply["message"].safeString()); },
    };
    if (captcha)
        LiveTool::getLotteryTriger(roomId, *captcha, callbacks);
    else
        LiveTool::getLotteryTriger(roomId, callbacks);
}

void RVLotteryView::drawn(const Json& reply) {
    const Json data = reply["data"];
    // A draw without its prize has not happened: the chance stays.
    if (!data.isObject() || data["unit"].isNull()) {
        resultLabel_->setText("摇奖机坏了");
        return;
    }
    slotsView_->setInteger(std::max<qint64>(data["unit"].safeInteger(), 0));
    LotteryChances::shared().spendOne();
}

void RVLotteryView::slotsDidStart() {
    setButtonsEnabled(false);
    resultLabel_->setText("正在抽奖中...");
}

void RVLotteryView::slotsDidFinish(qint64 gold) {
    setButtonsEnabled(true);
    resultLabel_->setText(QString("恭喜你获得%1枚金币").arg(gold));
}

void RVLotteryView::setButtonsEnabled(bool enabled) {
    startBtn_->setEnabled(enabled);
    closeBtn_->setEnabled(enabled);
}

}  // namespace rovane
