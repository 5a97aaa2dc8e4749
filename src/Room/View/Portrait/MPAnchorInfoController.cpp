#include "Room/View/Portrait/MPAnchorInfoController.h"

#include "App/State/RVGlobalObject.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/Formats.h"
#include "Common/Model/RVStatTool.h"
#include "Common/View/Messages.h"
#include "Common/View/Palette.h"
#include "Common/View/WebImageView.h"
#include "Room/Model/LiveTool.h"
#include "Room/View/RVFansSignController.h"
#include "Room/View/RoomStyles.h"
#include "Ui/Popup.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace looks = RoomStyles::AnchorCard;

MPAnchorInfoController* MPAnchorInfoController::show(bool followed, bool fansSigned, const RVRoomInfo& info) {
    auto card = std::make_unique<MPAnchorInfoController>(followed, fansSigned);
    MPAnchorInfoController* shown = card.get();
    shown->setRoomInfo(info);
    Popup::show(std::move(card), {.size = looks::cardSize});
    return shown;
}

MPAnchorInfoController::MPAnchorInfoController(bool followed, bool fansSigned)
    : View(Colors::surface), avatar_(add<WebImageView>()), followed_(followed), fansSigned_(fansSigned) {
    setCornerRadius(looks::cardCornerRadius);
    setClipsToCorners(true);
    avatar_->setCornerRadius(looks::avatarSide / 2.0);
    avatar_->setClipsToCorners(true);
    levelBg_->setTouchPolicy(TouchPolicy::Ignores);
    roomTitle_->setMaxLines(1);
    reportBtn_->onClick([this] { CommonFunc::showTip("举报成功", this); });
    closeBtn_->onClick([this] { backgroundTap(); });
    focusBtn_->onClick([this] { focusBtnClick(); });
    signBtn_->onClick([this] { signBtnClick(); });
    setFollowed(followed);
    setFansSigned(fansSigned);
}

void MPAnchorInfoController::setRoomInfo(const RVRoomInfo& info) {
    avatar_->downloadImage(info.avatar + "-big", "default_avatar");
    roomTitle_->setText(info.title);
    nickName_->setText(info.nickname);
    focusLabel_->setText(QString("粉丝数 : %1").arg(info.follows));
    gender_->setPicture(info.gender == 2 ? "mp_anchorinfo_male" : "mp_anchorinfo_female");
    levelBg_->setPicture(RVUserLevelTool::anchorLevelIcon(info.anchorAttr.hots.level));
    if (RVSession::shared().isLogin())
        loadGuard(info.ID);
}

void MPAnchorInfoController::loadGuard(const QString& roomId) {
    LiveTool::userGuardStatus(roomId, {
                                          .owner = &guardLoad_,
                                          .success = [this](const Json& reply) { showGuard(reply["data"]); },
                                      });
}

void MPAnchorInfoController::showGuard(const Json& data) {
    if (data.isObject())
        guardModel_ = RVUserGuardModel::fromJson(data).withoutExpiredLevel();
    if (guardModel_ && guardModel_->isHeld())
        return showEndTime();
    if (!RVGlobalObject::shared().isReviewed())
        return;
    openGuardBtn_ = add<Button>("开通守护", RoomStyles::openGuard);
    openGuardBtn_->setFill(Colors::surface);
    openGuardBtn_->setTitleColor(Colors::accentPressed, Button::Pressed);
    openGuardBtn_->setBorder(Colors::accent);
    openGuardBtn_->setBorderColor(Colors::accentPressed, Button::Pressed);
    openGuardBtn_->onClick([this] { openGuardClick(); });
    setNeedsLayout();
}

void MPAnchorInfoController::showEndTime() {
    StyledText line;
    if (const QString icon = RVUserLevelTool::getLittelGuardIcon(guardModel_->level); !icon.isEmpty())
        line.push_back(TextRun::picture(icon, looks::guardIconSize));
    line.push_back(
        {.text = QString(" 将于%1到期").arg(formartDateInput(guardModel_->endtime, dateFormatString)),
         .color = Colors::secondaryText,
         .font = Fonts::of(RoomStyles::detail)});
    endTimeContentView_ = add<Label>(QString(), RoomStyles::detail, Qt::AlignHCenter);
    endTimeContentView_->setMaxLines(0);
    endTimeContentView_->setLineSpacing(2);
    endTimeContentView_->setStyledText(std::move(line));
    endTimeContentView_->onTap([this] { endTimeTap(); });
    setNeedsLayout();
}

void MPAnchorInfoController::setFollowed(bool followed) {
    followed_ = followed;
    focusBtn_->setTitle(followed ? "已订阅" : "订阅");
    focusBtn_->setTitleColor(followed ? looks::doneColor : Palette::coral);
}

void MPAnchorInfoController::setFansSigned(bool fansSigned) {
    fansSigned_ = fansSigned;
    signBtn_->setTitle(fansSigned ? "已签到" : "签到");
    signBtn_->setTitleColor(fansSigned ? looks::doneColor : Colors::accent);
}

void MPAnchorInfoController::backgroundTap() {
    if (Popup* popup = nearest<Popup>(this))
        popup->dismiss();
}

void MPAnchorInfoController::focusBtnClick() {
    // The button keeps its face until the room has followed or unfollowed.
    emit anchorInfoFoucsClick(!followed_);
}

void MPAnchorInfoController::signBtnClick() {
    if (!RVSession::shared().isLogin()) {
        emit anchorInfoShowLogin();
        return;
    }
    if (!fan_)
        return showFansRules();
    if (fansSigned_)
        return;
    setFansSigned(true);
    if (isHeard(&MPAnchorInfoController::anchorInfoFansSign)) {
        backgroundTap();
        emit anchorInfoFansSign();
    }
}

void MPAnchorInfoController::showFansRules() {
    auto* rules = add<RVFansSignController>();
    rules->setFrame(rect());
    rules->setTranslation({width(), 0});
    rules->slideTo({0, 0});
    connect(rules, &RVFansSignController::backgroundTap, this, &MPAnchorInfoController::backgroundTap);
    connect(rules, &RVFansSignController::fansBtnClicked, this, [this] {
        backgroundTap();
        emit showGiftView();
    });
}

void MPAnchorInfoController::openGuardClick() {
    RVStatTool::trackEvent("mp_anchorinfo_guard");
    if (!guardModel_) {
        CommonFunc::showMessage("数据获取失败", this);
        return;
    }
    if (isHeard(&MPAnchorInfoController::showBuyGuard)) {
        DeviceTool::toFullScreen(false);
        backgroundTap();
        emit showBuyGuard(*guardModel_);
    }
}

void MPAnchorInfoController::endTimeTap() {
    if (guardModel_ && isHeard(&MPAnchorInfoController::showBuyGuard)) {
        backgroundTap();
        emit showBuyGuard(*guardModel_);
    }
}

void MPAnchorInfoController::layoutChildren() {
    place(reportBtn_).size(36, 30).left(6).top(6);
    place(closeBtn_).size(24, 24).top(9).right(9);
    place(roomTitle_).rightOf(reportBtn_).leftOf(closeBtn_).height(30).centerYOn(reportBtn_);
    place(avatar_).size(looks::avatarSide, looks::avatarSide).below(roomTitle_, 30).centerX();
    place(levelBg_)
        .size(looks::levelSize.width(), looks::levelSize.height())
        .alignBottom(avatar_)
        .centerXOn(avatar_);
    place(verticalLine_).size(0.5, looks::bottomButtonHeight).bottom(0).centerX();
    place(focusBtn_).left(0).leftOf(verticalLine_).bottom(0).height(looks::bottomButtonHeight);
    place(signBtn_).rightOf(verticalLine_).right(0).bottom(0).height(looks::bottomButtonHeight);
    place(horizontalLine_).fillWidth().above(signBtn_).height(0.5);
    place(focusLabel_).fillWidth().above(focusBtn_, 50).height(20);
    const int nameWidth = std::min(nickName_->sizeHint().width(), width() - 2 * (looks::genderSide + 20));
    place(nickName_).width(nameWidth).centerX().below(avatar_).above(focusLabel_);
    place(gender_).size(looks::genderSide, looks::genderSide).rightOf(nickName_, 3).centerYOn(nickName_);
    if (openGuardBtn_)
        place(openGuardBtn_)
            .size(looks::openGuardSize.width(), looks::openGuardSize.height())
            .centerX()
            .below(focusLabel_, 10);
    if (endTimeContentView_) {
        const int lineHeight = endTimeContentView_->heightForWidth(width());
        place(endTimeContentView_).fillWidth().bottom(looks::endTimeBottom).height(lineHeight);
    }
}

}  // namespace rovane
