#include "Web/Model/WebLinks.h"

#include "Common/Model/CommonFunc.h"
#include "Common/Model/Prompter.h"
#include "Platform/SystemOpener.h"

namespace rovane {
namespace {

constexpr auto kStoreWebPrefix = "https://itunes.apple.com/";
constexpr auto kStoreAppPrefix = "itms-apps://itunes.apple.com";
constexpr auto kBrowserParameter = "rvclientsafari";
constexpr auto kAppScheme = "rovane";
/// A page's alert needs a button to close it.
constexpr auto kOnlyButton = "确定";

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

void showPageAlert(Owner owner, const Json& content,
                   std::function<void(const QJsonObject& result)> answered) {
    const QString alertId = content["alert_id"].safeString();
    QStringList buttons;
    for (const Json& button : content["btn_list"].safeArray())
        buttons << button.safeString();
    if (buttons.isEmpty())
        buttons << kOnlyButton;
    Prompter::shared().showAlert(content["title"].safeString(), content["content"].safeString(), buttons,
                                 [owner, alertId, answered = std::move(answered)](int index) {
                                     if (owner.isAlive())
                                         answered({{"alert_id", alertId}, {"click_index", index}});
                                 });
}

}  // namespace rovane
