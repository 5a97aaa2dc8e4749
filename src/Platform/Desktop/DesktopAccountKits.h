#pragma once

#include "Platform/CaptchaKit.h"
#include "Platform/ImagePicker.h"
#include "Platform/SocialKit.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QSet>

namespace rovane {

/// The desktop has no social platforms: a sheet says so, and the person grants or refuses the sign-in,
/// or lets a share succeed or fail. A granted sign-in is always the same person of that platform, with a
/// fresh credential. The kit keeps what it was last handed to share, for the person and for tests.
class DesktopSocialKit : public SocialKit {
public:
    void fetchUser(SocialPlatform platform, std::function<void(State, const SocialUser&)> done) override;
    bool isAuthorized(SocialPlatform platform) const override { return authorized_.contains(platform); }
    void cancelAuthorization(SocialPlatform platform) override { authorized_.remove(platform); }
    bool isAppInstalled(SocialPlatform) const override { return true; }
    void openApp(SocialPlatform platform) override;
    void share(ShareTarget target, const SocialShare& share, std::function<void(int state)> changed) override;

    struct HandedShare {
        ShareTarget target;
        SocialShare share;
    };
    const std::vector<HandedShare>& handed() const { return handed_; }

private:
    QSet<SocialPlatform> authorized_;
    std::vector<HandedShare> handed_;
};

/// Both sources are the desktop's file picker.
class DesktopImagePicker : public ImagePicker {
public:
    /// The longest side of a picture handed on, as a phone's picker would give it.
    static constexpr int kLargestSide = 4096;

    void pickImage(Source source, std::function<void(const QImage&)> picked) override;
    /// The picture of a file, its longest side at most `kLargestSide`; null for a file that is no picture.
    static QImage readPicture(const QString& path);
    /// Where the file dialog opens, as a phone's photos: the person's pictures, or else their home.
    static QString picturesFolder();
};

/// Fetches the set-up for real; the puzzle itself is a sheet on which the person, or a test, passes or
/// fails. A pass yields the proof that the captcha service would give: `geetest_validate` is the MD5 of
/// the challenge followed by "passed", and `geetest_seccode` that proof followed by "|passed".
class DesktopCaptchaKit : public QObject, public CaptchaKit {
public:
    void configure(const QString& setupAddress, Duration timeout,
                   std::function<void(const CaptchaSetup&)> loaded, Action networkFailed) override;
    void open(std::function<void(const CaptchaAnswer&)> finished, Action closed) override;
    void closeIfOpen() override;

    static QString proofOf(const QString& challenge);

private:
    void showSheet();

    /// Made on the first captcha, not at start-up.
    std::unique_ptr<QNetworkAccessManager> network_;
    QPointer<QNetworkReply> loading_;
    QString challenge_;
    std::function<void(const CaptchaAnswer&)> finished_;
    Action closed_;
    bool isOpen_ = false;
};

}  // namespace rovane
