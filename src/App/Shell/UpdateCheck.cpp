#include "App/Shell/UpdateCheck.h"

#include "App/State/RVAPIConfig.h"
#include "Common/Model/DeviceTool.h"
#include "Home/Model/HomeTool.h"
#include "Platform/SystemOpener.h"
#include "Ui/Alert.h"

#include <QVersionNumber>

namespace rovane {
namespace {

struct Release {
    QString version;
    int build = 0;
    QString changes;
    QString address;
    bool forced = false;
};

bool isNewer(const Release& release) {
    const auto order =
        QVersionNumber::compare(QVersionNumber::fromString(release.version).normalized(),
                                QVersionNumber::fromString(DeviceTool::appVersion()).normalized());
    return order > 0 || (order == 0 && release.build > DeviceTool::appBuild());
}

void offerIfNewer(const Release& release) {
    if (!isNewer(release))
        return;
    std::vector<Choice> choices;
    if (!release.forced)
        choices.push_back({"以后再说"});
    choices.push_back({"立即更新", [release] {
                           SystemOpener::shared().open(release.address);
                           if (release.forced)
                               offerIfNewer(release);
                       }});
    Alert::show("发现新版本 " + release.version, release.changes, std::move(choices));
}

void offerStoreRelease(const Json& reply) {
    const Json data = reply["data"];
    offerIfNewer({data["version"].safeString(), data["build"].safeInt(), data["content"].safeString(),
                  data["url"].safeString(), data["force"].safeBool()});
}

void offerAdhocRelease(const Json& reply) {
    const Json data = reply["data"];
    const QString page =
        HomeTool::adhocServiceUrl() + '/' + QUrl::toPercentEncoding(data["appKey"].safeString());
    offerIfNewer({data["appVersion"].safeString(), data["appVersionNo"].safeInt(),
                  data["appUpdateDescription"].safeString(), page});
}

}  // namespace

void checkUpdate(const Owner& owner) {
    if (RVAPIConfig::shared().isAdhoc())
        HomeTool::checkAdhocUpdate({.owner = owner, .success = offerAdhocRelease});
    else
        HomeTool::checkUpdate({.owner = owner, .success = offerStoreRelease});
}

}  // namespace rovane
