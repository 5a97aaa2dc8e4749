#include "Room/View/Portrait/MPAnchorHeader.h"

#include "Common/Model/Formats.h"
#include "Common/View/WebImageView.h"
#include "Room/View/RoomStyles.h"

namespace rovane {
namespace {

namespace looks = RoomStyles::AnchorHeader;

constexpr auto kPlaceholderName = "直播Live";

}  // namespace

MPAnchorHeader::MPAnchorHeader()
    : avatar_(container_->add<WebImageView>()),
      nickName_(container_->add<Label>(kPlaceholderName, RoomStyles::anchorHeader, Qt::AlignHCenter)),
      onlines_(container_->add<Label>("0", RoomStyles::anchorHeader, Qt::AlignHCenter)),
      focusBtn_(container_->add<Button>("订阅", RoomStyles::anchorHeader)) {
    setTouchPolicy(TouchPolicy::ChildrenOnly);
    container_->setTouchPolicy(TouchPolicy::ChildrenOnly);
    container_->setCornerRadius(kHeight / 2.0);
    avatar_->setBackground(Colors::surface);
    avatar_->setCornerRadius(looks::avatarSide / 2.0);
    avatar_->setClipsToCorners(true);
    avatar_->setAccessibleName("主播头像");
    avatar_->onTap([this] { emit anchorHeaderAvatarClick(); });
    focusBtn_->setCornerRadius(looks::avatarSide / 2.0);
    focusBtn_->setFill(Colors::accent);
    focusBtn_->setFill(Colors::placeholder, Button::Pressed);
    focusBtn_->onClick([this] { emit anchorHeaderFocusClick(true); });
}

void MPAnchorHeader::setData(const RVRoomInfo& info) {
    avatar_->downloadImage(info.avatar + "-medium", "default_avatar");
    nickName_->setText(info.nickname);
    setOnlinesNum(info.online.toLongLong());
}

void MPAnchorHeader::setOnlinesNum(qint64 count) {
    onlines_->setText(getNumberFormat(count));
}

void MPAnchorHeader::cleanData() {
    avatar_->downloadImage({});
    nickName_->setText(kPlaceholderName);
    onlines_->setText({});
}

void MPAnchorHeader::layoutChildren() {
    place(container_).fill();
    place(avatar_).size(looks::avatarSide, looks::avatarSide).left(looks::avatarInset).centerY();
    place(nickName_).rightOf(avatar_).width(looks::textWidth).top(looks::textTop).height(looks::textHeight);
    place(onlines_).rightOf(avatar_).width(looks::textWidth).below(nickName_).height(looks::textHeight);
    place(focusBtn_).size(looks::focusWidth, looks::avatarSide).right(looks::focusInset).centerYOn(avatar_);
}

}  // namespace rovane
