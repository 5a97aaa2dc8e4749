#include "Web/Model/WebLinks.h"

#include "Common/Model/CommonFunc.h"
#include "Platform/SystemOpener.h"

namespace rovane {
namespace {

constexpr auto kStoreWebPrefix = "https://itunes.apple.com/";
constexpr auto kStoreAppPrefix = "itms-apps://itunes.apple.com";
constexpr auto kBrowserParameter = "rvclientsafari";
constexpr auto kAppScheme = "rovane";

}  // namespace

bool openOutside(const QUrl& link) {
    const QString text = link.toString();
    if (CommonFunc::isEmptyString(text))
        return false;
    const bool toBrowser = integerValue(CommonFunc::getURLParams(text).value(kBrowserParameter)) != 0;
    if (!toBrowser && !text.startsWith(kStoreWebPrefix) && !text.startsWith(kStoreAppPrefix))
        return false;
    SystemOpener::shared().open(text);
    return true;
}

QString roomIdOfAppLink(const QUrl& link) {
    if (link.scheme() != kAppScheme)
        return {};
    return CommonFunc::getURLParams(link.toString()).value("roomid");
}

}  // namespace rovane
