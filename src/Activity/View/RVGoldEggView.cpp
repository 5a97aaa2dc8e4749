#include "Activity/View/RVGoldEggView.h"

#include "Account/Model/UserTool.h"
#include "Activity/View/ActivityStyles.h"
#include "Activity/View/EggPictures.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Prompter.h"
#include "Common/View/Messages.h"
#include "Ui/Button.h"
#include "Ui/Popup.h"

namespace rovane {
namespace {

constexpr Duration kDropFrameTime = 1000ms / 15;
constexpr Duration kShakePeriod = EggPictures::kShakeFrames * 100ms;
/// The countdown shows once the egg has landed.
constexpr Duration kTimeShownAfter = 1200ms;
constexpr Duration kShellShown = 3000ms;
constexpr Duration kFinishAfter = 3200ms;

/// The extra prize of a smash; none unless the server names one. A missing code is none too.
bool hasExtraPrize(const Json& data) {
    const QString code = data["act"]["code"].safeString();
    return !code.isEmpty() && code != "0";
}

}  // namespace

RVEggTipsVC::RVEggTipsVC(const QString& nickname, const QString& timeLeft)
    : View(Colors::surface),
      closeBtn_(add<Button>()),
      nameLabel_(add<Label>(nickname, ActivityStyles::accentTitle, Qt::AlignCenter)) {
    setCornerRadius(7);
    closeBtn_->setPicture("login_pop_close");
    closeBtn_->setPictureSize({24, 24});
    closeBtn_->setAccessibleName("关闭");
    closeBtn_->onClick([this] { closeEggTips(); });
    setTimeLeft(timeLeft);
}

void RVEggTipsVC::setTimeLeft(const QString& timeLeft) {
    desLabel_->setStyledText(
        {{"还需要等待 ", Colors::text}, {timeLeft, Colors::accent}, {" 后才能砸金蛋", Colors::text}});
}

void RVEggTipsVC::closeEggTips() {
    if (auto* popup = qobject_cast<Popup*>(parentWidget()))
        popup->dismiss();
}

void RVEggTipsVC::layoutChildren() {
    place(closeBtn_).size(24, 24).top(9).right(9);
    place(nameLabel_).fillWidth(40).top(16).height(22);
    place(desLabel_).fillWidth(10).below(nameLabel_, 10).height(20);
}

RVGoldEggView::RVGoldEggView() {
    setAccessibleName("金蛋");
    for (View* layer :
         std::initializer_list<View*>{animationLayer_, shakeLayer_, eggshellImageView_, timeCutLabel_})
        layer->hide();
}

void RVGoldEggView::layoutChildren() {
    place(animationLayer_).fill();
    place(shakeLayer_).fill();
    place(eggshellImageView_).fill();
    place(timeCutLabel_).width(width()).height(16).centerX(2).bottom(14);
}

bool RVGoldEggView::apply() {
    switch (model_->type) {
    case RVGoldEggModel::Broken:
        stopShake();
        showeggshell();
        return false;
    case RVGoldEggModel::None:
        stopShake();
        removeEggShell();
        return false;
    case RVGoldEggModel::Ready:
        closeTips();
        removeTimeLabel();
        startShake();
        return false;
    case RVGoldEggModel::CountingDown:
        startEggAnimation();
        return true;
    default:
        return false;
    }
}

void RVGoldEggView::startEggAnimation() {
    show();
    const double ratio = devicePixelRatioF();
    animationLayer_->show();
    animationLayer_->playOnce(EggPictures::dropFrames(kSize, ratio), EggPictures::kDropFrames,
                              EggPictures::kDropFrames * kDropFrameTime);
    Clock::after(kTimeShownAfter, &shown_, [this] {
        timeCutLabel_->setText({});
        timeCutLabel_->show();
        model_->takeSecond();
    });
}

void RVGoldEggView::startShake() {
    show();
    shakeLayer_->show();
    shakeLayer_->playInLoop(EggPictures::shakeFrames(kSize, devicePixelRatioF()), EggPictures::kShakeFrames,
                            kShakePeriod);
    setAccessibleName("砸金蛋");
}

void RVGoldEggView::stopShake() {
    timeCutLabel_->setText({});
    timeCutLabel_->hide();
    shakeLayer_->stop();
    shakeLayer_->hide();
    setAccessibleName("金蛋");
}

void RVGoldEggView::showeggshell() {
    if (showsShell())
        return;
    animationLayer_->stop();
    animationLayer_->hide();
    eggshellImageView_->show();
    Clock::after(kShellShown, &shown_, [this] { removeEggShell(); });
}

void RVGoldEggView::removeEggShell() {
    eggshellImageView_->hide();
    hide();
}

void RVGoldEggView::removeTimeLabel() {
    animationLayer_->stop();
    animationLayer_->hide();
    timeCutLabel_->setText({});
}

void RVGoldEggView::updateTime(const QString& text) {
    timeCutLabel_->setText(text);
    if (tipsVC_)
        tipsVC_->setTimeLeft(text);
}

void RVGoldEggView::clearData() {
    shown_.reset();
    animationLayer_->stop();
    animationLayer_->hide();
    shakeLayer_->stop();
    shakeLayer_->hide();
    eggshellImageView_->hide();
    timeCutLabel_->hide();
}

void RVGoldEggView::closeTips() {
    if (tipsVC_)
        tipsVC_->closeEggTips();
    tipsVC_ = nullptr;
}

void RVGoldEggView::tappedEarly() {
    closeTips();
    auto tip = std::make_unique<RVEggTipsVC>(model_->nickname, "00:00");
    tipsVC_ = tip.get();
    Popup::show(std::move(tip), {.size = RVEggTipsVC::kSize});
}

void RVGoldEggView::take(const CaptchaResult& captcha) {
    UserTool::robEggWithRoomId(roomId(), captcha,
                               {
                                   .owner = &smash_,
                                   .success = [this](const Json& reply) { smashed(reply, true); },
                                   .error = [this](const Json& reply) { smashed(reply, false); },
                                   // The egg stays, for another try.
                                   .failure = [] { CommonFunc::showAlert("网络错误"); },
                               });
}

void RVGoldEggView::smashed(const Json& reply, bool granted) {
    const Json data = reply["data"];
    const QString prize = data["act"]["title"].safeString();
    if (granted) {
        const QString gold = QString("恭喜您获得%1金币").arg(data["amount"].safeInteger());
        if (!hasExtraPrize(data))
            CommonFunc::showMessage(gold, owningPage());
        else
            Prompter::shared().showAlert(
                "提示", QString("%1并且幸运的获取到%2，您可前往私信查看具体使用方法").arg(gold, prize),
                {"知道了"}, {});
    } else if (!hasExtraPrize(data)) {
        CommonFunc::showMessage(reply["message"].safeString(), owningPage());
    } else {
        Prompter::shared().showAlert(QString("恭喜获得%1").arg(prize), "您可前往私信查看具体使用方法",
                                     {"知道了"}, {});
    }
    finish();
}

void RVGoldEggView::finish() {
    stopShake();
    showeggshell();
    Clock::after(kFinishAfter, this, [this] { emit finished(this); });
}

}  // namespace rovane
