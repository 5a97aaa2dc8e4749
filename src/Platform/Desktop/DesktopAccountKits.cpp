#include "Platform/Desktop/DesktopAccountKits.h"

#include "Platform/Desktop/StandInSheet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QUuid>

namespace rovane {
namespace {

QString platformName(SocialPlatform platform) {
    switch (platform) {
    case SocialPlatform::QQ:
        return "QQ";
    case SocialPlatform::WeChat:
        return "微信";
    case SocialPlatform::Weibo:
        return "微博";
    case SocialPlatform::None:
        break;
    }
    return {};
}

QString targetName(ShareTarget target) {
    switch (target) {
    case ShareTarget::WeChatMoments:
        return "微信朋友圈";
    case ShareTarget::WeChatFriends:
        return "微信好友";
    case ShareTarget::QQFriends:
        return "QQ好友";
    case ShareTarget::QZone:
        return "QQ空间";
    case ShareTarget::Weibo:
        return "新浪微博";
    case ShareTarget::None:
        break;
    }
    return "未知平台";
}

/// What the sheet says of a share, so that the person sees what would go out.
QString summaryOf(const SocialShare& share) {
    const QString picture = share.image.isNull()
                                ? share.imageUrl
                                : QString("图片 %1×%2").arg(share.image.width()).arg(share.image.height());
    QStringList lines{share.title, share.text, share.url, picture};
    lines.removeAll(QString());
    return lines.join('\n');
}

constexpr int kShareSucceeded = 1;
constexpr int kShareFailed = 2;
constexpr int kShareCancelled = 3;

}  // namespace

void DesktopSocialKit::share(ShareTarget target, const SocialShare& share, std::function<void(int)> changed) {
    handed_.push_back({target, share});
    showStandInSheet(QString("分享到%1\n%2").arg(targetName(target), summaryOf(share)),
                     {{"分享成功", [changed] { changed(kShareSucceeded); }},
                      {"分享失败", [changed] { changed(kShareFailed); }}},
                     [changed] { changed(kShareCancelled); });
}

void DesktopSocialKit::fetchUser(SocialPlatform platform,
                                 std::function<void(State, const SocialUser&)> done) {
    const auto grant = [this, platform, done] {
        authorized_.insert(platform);
        done(State::Success, {.uid = QString("desktop-%1").arg(static_cast<int>(platform)),
                              .accessToken = QUuid::createUuid().toString(QUuid::Id128)});
    };
    showStandInSheet(platformName(platform) + "授权登录",
                     {{"同意授权", grant}, {"授权失败", [done] { done(State::Failure, {}); }}},
                     [done] { done(State::Cancelled, {}); });
}

void DesktopSocialKit::openApp(SocialPlatform platform) {
    const QString name = platformName(platform);
    showStandInSheet(name, {{QString("打开%1").arg(name), {}}});
}

void DesktopImagePicker::pickImage(Source, std::function<void(const QImage&)> picked) {
    const QString path =
        QFileDialog::getOpenFileName(nullptr, "选择图片", picturesFolder(), "图片 (*.jpg *.jpeg *.png)");
    picked(readPicture(path));
}

QString DesktopImagePicker::picturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

QImage DesktopImagePicker::readPicture(const QString& path) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A camera's photo, read whole, can exceed what an image may take in memory and would be refused.
    if (const QSize size = reader.size(); size.width() > kLargestSide || size.height() > kLargestSide)
        reader.setScaledSize(size.scaled(kLargestSide, kLargestSide, Qt::KeepAspectRatio));
    return reader.read();
}

void DesktopCaptchaKit::configure(const QString& setupAddress, Duration timeout,
                                  std::function<void(const CaptchaSetup&)> loaded, Action networkFailed) {
    // A set-up that is replaced reports nothing, not even its abort.
    if (loading_) {
        loading_->disconnect(this);
        loading_->abort();
    }
    QNetworkRequest request{QUrl(setupAddress)};
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = network_->get(request);
    loading_ = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, loaded, networkFailed] {
        reply->deleteLater();
        const QJsonObject setup = QJsonDocument::fromJson(reply->readAll()).object();
        if (reply->error() != QNetworkReply::NoError || setup.isEmpty())
            return callIfSet(networkFailed);
        challenge_ = setup["challenge"].toString();
        loaded({.gt = setup["gt"].toString(), .challenge = challenge_, .success = setup["success"].toInt()});
    });
}

void DesktopCaptchaKit::open(std::function<void(const CaptchaAnswer&)> finished, Action closed) {
    finished_ = std::move(finished);
    closed_ = std::move(closed);
    isOpen_ = true;
    showSheet();
}

void DesktopCaptchaKit::closeIfOpen() {
    isOpen_ = false;
}

QString DesktopCaptchaKit::proofOf(const QString& challenge) {
    return QCryptographicHash::hash((challenge + "passed").toUtf8(), QCryptographicHash::Md5).toHex();
}

void DesktopCaptchaKit::showSheet() {
    const auto pass = [this] {
        if (!isOpen_)
            return;
        isOpen_ = false;
        const QString proof = proofOf(challenge_);
        finished_({.code = "1",
                   .result = {{"geetest_challenge", challenge_},
                              {"geetest_seccode", proof + "|passed"},
                              {"geetest_validate", proof}}});
    };
    // A wrong answer leaves the puzzle open for another try.
    const auto fail = [this] {
        if (isOpen_)
            showSheet();
    };
    const auto close = [this] {
        if (!isOpen_)
            return;
        isOpen_ = false;
        callIfSet(closed_);
    };
    showStandInSheet("安全验证", {{"通过验证", pass}, {"验证未通过", fail}}, close);
}

}  // namespace rovane
