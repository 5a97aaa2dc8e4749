#include "Account/View/RVLoginBottomView.h"

#include "Account/Model/OtherLoginTool.h"
#include "Account/View/AccountStyles.h"

namespace rovane {
namespace {

namespace looks = AccountStyles::OtherWaysIn;

}  // namespace

RVLoginBottomView::RVLoginBottomView(QString qqPicture, QString weiboPicture, QString weChatPicture,
                                     int buttonSize)
    : buttonSize_(buttonSize) {
    addPlatform(qqPicture, "QQ登录", LoginType::QQ);
    addPlatform(weiboPicture, "微博登录", LoginType::Weibo);
    if (OtherLoginTool::isWXAppInstalled())
        addPlatform(weChatPicture, "微信登录", LoginType::WeChat);
}

Button* RVLoginBottomView::addPlatform(const QString& picture, const QString& name, LoginType type) {
    auto* button = add<Button>(Icon{picture, name});
    button->onClick([this, type] { emit loginType(type); });
    buttons_.push_back(button);
    return button;
}

void RVLoginBottomView::layoutChildren() {
    place(caption_).centerX().top();
    place(leftLine_).left(looks::lineGap).leftOf(caption_, looks::lineGap).centerYOn(caption_).height(1);
    place(rightLine_).rightOf(caption_, looks::lineGap).right(looks::lineGap).centerYOn(caption_).height(1);
    const int count = countOf(buttons_);
    const double gap = (width() - count * buttonSize_) / (count + 1.0);
    for (int index = 0; index < count; ++index) {
        place(buttons_[index])
            .size(buttonSize_, buttonSize_)
            .left(gap + index * (buttonSize_ + gap))
            .centerY(caption_->height() / 2.0 + 2);
    }
}

}  // namespace rovane
