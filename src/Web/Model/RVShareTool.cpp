#include "Web/Model/RVShareTool.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/ImageLoader.h"

#include <QPainter>

namespace rovane::RVShareTool {
namespace {

constexpr auto kAnimatedText = "洛凡直播";
constexpr auto kAnimatedTitle = "gif分享";
constexpr int kDefaultPictureSide = 300;
const QColor kDefaultPictureColor{0x12, 0xb7, 0xf5};

void start(ShareType type, const SocialShare& share, const ShareFinished& finished) {
    if (finished)
        finished(type, ShareState::Handed);
    SocialKit::shared().share(typeWithRVType(type), share, [type, finished](int state) {
        if (finished)
            finished(type, state);
    });
}

/// Weibo posts a picture: the cached one of a secure address, else the default; a plain one it loads.
void chooseWeiboPicture(const RVShareContent& content, SocialShare& share) {
    share.imageUrl.clear();
    share.image = defaultPicture();
    if (content.imageUrl.startsWith("https")) {
        if (const WebImage* cached = ImageLoader::shared().cached(content.imageUrl, {});
            cached && !cached->frames.empty())
            share.image = cached->frames.front().toImage();
    } else if (content.imageUrl.startsWith("http")) {
        share.image = {};
        share.imageUrl = content.imageUrl;
    }
}

}  // namespace

ShareTarget typeWithRVType(ShareType type) {
    switch (type) {
    case ShareType::WeChatMoments:
        return ShareTarget::WeChatMoments;
    case ShareType::WeChatFriends:
        return ShareTarget::WeChatFriends;
    case ShareType::QQFriends:
        return ShareTarget::QQFriends;
    case ShareType::QZone:
        return ShareTarget::QZone;
    case ShareType::Weibo:
        return ShareTarget::Weibo;
    default:
        return ShareTarget::None;
    }
}

void shareWithType(ShareType type, RVShareContent& content, const ShareFinished& finished) {
    SocialShare share;
    if (CommonFunc::isEmptyString(content.imageUrl)) {
        content.imageUrl = kDefaultPicture;
        share.image = defaultPicture();
    } else {
        share.imageUrl = content.imageUrl;
    }
    share.text = CommonFunc::isEmptyString(content.content) ? QString() : content.content;
    if (CommonFunc::isEmptyString(content.url))
        content.url = "";
    if (CommonFunc::isEmptyString(content.title))
        content.title = "";
    if (typeWithRVType(type) == ShareTarget::Weibo) {
        chooseWeiboPicture(content, share);
        share.text = content.title == content.content
                         ? QString("%1 %2").arg(content.title, content.url)
                         : QString("%1 %2 %3").arg(content.title, content.content, content.url);
    }
    share.url = content.url;
    share.title = content.title;
    start(type, share, finished);
}

void shareImageWithType(ShareType type, const RVShareContent& content, const ShareFinished& finished) {
    SocialShare share{.image = content.image, .contentType = SocialShare::ContentType::Image};
    if (content.shareType != RVShareContent::Kind::AnimatedImage) {
        share.text = content.content;
        share.title = content.title;
    } else {
        share.text = kAnimatedText;
        share.title = kAnimatedTitle;
        if (typeWithRVType(type) == ShareTarget::WeChatFriends)
            share.emoticonPath = QString(content.imageUrl).remove("file://");
    }
    start(type, share, finished);
}

bool isWXAppInstalled() {
    return SocialKit::shared().isAppInstalled(SocialPlatform::WeChat);
}

bool isQQAppInstalled() {
    return SocialKit::shared().isAppInstalled(SocialPlatform::QQ);
}

QImage defaultPicture() {
    QImage picture(kDefaultPictureSide, kDefaultPictureSide, QImage::Format_RGB32);
    picture.fill(kDefaultPictureColor);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(kDefaultPictureSide / 6);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(picture.rect(), Qt::AlignCenter, kAnimatedText);
    return picture;
}

}  // namespace rovane::RVShareTool
