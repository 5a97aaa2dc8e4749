#include "Mine/View/MineLoginCell.h"

#include "Common/Model/CommonFunc.h"
#include "Mine/View/MineStyles.h"
#include "User/Model/RVUserLevelTool.h"

namespace rovane {
namespace {

namespace looks = MineStyles::SignedInCell;

}  // namespace

MineLoginCell::MineLoginCell() {
    avatarButton_->setCornerRadius(looks::avatarSize / 2.0);
    avatarButton_->setClipsToCorners(true);
    avatarButton_->setAccessibleName("头像");
    nameButton_->setContentAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rechargeButton_->setStyle(Styles::primaryButton);
    gradeButton_->setPictureSize({looks::badgeWidth, 14});
    avatarButton_->onTap([this] { emit clicked(ClickType::Avatar); });
    gradeButton_->onClick([this] { emit clicked(ClickType::Grade); });
    nameButton_->onClick([this] { emit clicked(ClickType::Name); });
    rechargeButton_->onClick([this] { emit clicked(ClickType::Recharge); });
    setSeparatorVisible(false);
    resetWithNoLogin();
}

void MineLoginCell::resetWithUser(const RVUser& user) {
    rechargeButton_->show();
    avatarButton_->downloadImage(user.avatarIcon(), "default_avatar");
    const QString badge = RVUserLevelTool::getSLevelImgWithPos(user.slevel.pos, user.slevel.level, false);
    gradeButton_->setVisible(!CommonFunc::isEmptyString(badge));
    gradeButton_->setPicture(badge);
    nameButton_->setTitle(user.nickname);
    goldLabel_->setStyledText(getRichString(true, user.rich.gold.count));
    coinLabel_->setStyledText(getRichString(false, user.rich.coin.count));
    setNeedsLayout();
}

void MineLoginCell::resetWithNoLogin() {
    rechargeButton_->hide();
    avatarButton_->downloadImage("default_avatar");
    gradeButton_->hide();
    nameButton_->setTitle("未登录");
    goldLabel_->setText("金币 --");
    coinLabel_->setText("洛凡币 --");
    setNeedsLayout();
}

StyledText MineLoginCell::getRichString(bool gold, qint64 count) {
    return {{gold ? "金币 " : "洛凡币 ", Colors::detailText},
            {QString::number(count), gold ? Colors::accent : Colors::text}};
}

void MineLoginCell::layoutChildren() {
    RVBaseCell::layoutChildren();
    place(avatarButton_).size(looks::avatarSize, looks::avatarSize).left(13).centerY();
    place(rechargeButton_).size(66, 29).right(12).centerY();
    // Without a badge the name starts where the wallet below it does.
    const bool hasBadge = !gradeButton_->isHidden();
    place(gradeButton_)
        .size(hasBadge ? looks::badgeWidth : 0.5, 14)
        .rightOf(avatarButton_, 17)
        .bottom(height() / 2 + 4);
    place(nameButton_)
        .rightOf(gradeButton_, hasBadge ? 4 : -0.5)
        .leftOf(rechargeButton_, 8)
        .centerYOn(gradeButton_)
        .height(22);
    place(goldLabel_).alignLeft(gradeButton_).below(gradeButton_, 10).height(16);
    place(coinLabel_).rightOf(goldLabel_, 12).alignTop(goldLabel_).height(16).leftOf(rechargeButton_);
}

}  // namespace rovane
