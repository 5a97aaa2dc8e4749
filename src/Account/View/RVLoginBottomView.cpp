#include "Account/View/RVLoginBottomView.h"

#include "Account/Model/OtherLoginTool.h"
#include "Account/View/AccountStyles.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::OtherWaysIn;
namespace card = AccountStyles::SignInCard;

/// The pictures of QQ, Weibo and WeChat.
struct PlatformPictures {
    const char* qq;
    const char* weibo;
    const char* weChat;
};

PlatformPictures picturesFor(RVLoginBottomView::Host host) {
    if (host == RVLoginBottomView::Host::Gate)
        return {"login_pop_qq", "login_pop_weibo", "login_pop_weixin"};
    return {"login_qq", "login_wb", "login_wx"};
}

}  // namespace

RVLoginBottomView::RVLoginBottomView(Host host)
    : host_(host),
      buttonSide_(host == Host::Gate ? card::platformSide : looks::buttonSide),
      caption_(add<Label>("其他登录方式",
                          host == Host::Gate ? AccountStyles::boldCaption : AccountStyles::caption,
                          Qt::AlignCenter)) {
    const PlatformPictures pictures = picturesFor(host);
    addPlatform(pictures.qq, "QQ登录", LoginType::QQ);
    addPlatform(pictures.weibo, "微博登录", LoginType::Weibo);
    if (OtherLoginTool::isWXAppInstalled())
        addPlatform(pictures.weChat, "微信登录", LoginType::WeChat);
}

void RVLoginBottomView::addPlatform(const QString& picture, const QString& name, LoginType type) {
    auto* button = add<Button>(Icon{picture, name});
    button->onClick([this, type] { emit loginType(type); });
    buttons_.push_back(button);
}

void RVLoginBottomView::layoutChildren() {
    place(caption_).centerX().top();
    place(leftLine_).left(looks::lineGap).leftOf(caption_, looks::lineGap).centerYOn(caption_).height(1);
    place(rightLine_).rightOf(caption_, looks::lineGap).right(looks::lineGap).centerYOn(caption_).height(1);
    if (host_ == Host::Gate)
        placeUnderCaption();
    else
        spreadOverRow();
}

void RVLoginBottomView::spreadOverRow() {
    // As far from each other as from the edges, a little below the row's middle.
    const int count = countOf(buttons_);
    const double gap = (width() - count * buttonSide_) / (count + 1.0);
    for (int index = 0; index < count; ++index) {
        place(buttons_[index])
            .size(buttonSide_, buttonSide_)
            .left(gap + index * (buttonSide_ + gap))
            .centerY(looks::belowMiddle);
    }
}

void RVLoginBottomView::placeUnderCaption() {
    // Without WeChat the two buttons stand farther in and farther apart.
    const bool withWeChat = countOf(buttons_) > 2;
    const int inset = withWeChat ? card::platformInset : card::twoPlatformsSpacing;
    const int gap = withWeChat ? card::platformGap : card::twoPlatformsSpacing;
    for (int index = 0; index < countOf(buttons_); ++index) {
        place(buttons_[index])
            .size(buttonSide_, buttonSide_)
            .left(inset + index * (buttonSide_ + gap))
            .below(caption_, card::platformsBelowCaption);
    }
}

}  // namespace rovane
