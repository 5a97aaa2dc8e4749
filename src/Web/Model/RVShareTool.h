#pragma once

#include "Platform/SocialKit.h"
#include "Web/Model/RVShareContent.h"

#include <functional>

namespace rovane {

/// The share targets, 1 to 5, and the share sheets' own actions, 6 to 9.
enum class ShareType {
    WeChatMoments = 1,
    WeChatFriends = 2,
    QQFriends = 3,
    QZone = 4,
    Weibo = 5,
    CopyLink = 6,
    Refresh = 7,
    OpenInBrowser = 8,
    Report = 9
};

/// The states that a share reports; any other is the platform's failure or cancellation.
namespace ShareState {
inline constexpr int Handed = 0;
inline constexpr int Succeeded = 1;
}  // namespace ShareState

/// Hears the type that was picked and each state of its share.
using ShareFinished = std::function<void(ShareType type, int state)>;

/// The one way to the social platforms. It refuses no share and shows nothing: it reports the share as
/// handed over, then each state the platform reports.
namespace RVShareTool {

/// The picture that a card without one of its own carries.
inline constexpr auto kDefaultPicture = "share_default.jpg";

ShareTarget typeWithRVType(ShareType type);
/// A card with text, one picture, the page's address and a title. Fills what the content lacks.
void shareWithType(ShareType type, RVShareContent& content, const ShareFinished& finished);
/// The content's picture, or its animated picture.
void shareImageWithType(ShareType type, const RVShareContent& content, const ShareFinished& finished);
bool isWXAppInstalled();
bool isQQAppInstalled();
/// The built-in card picture.
QImage defaultPicture();

}  // namespace RVShareTool

}  // namespace rovane
