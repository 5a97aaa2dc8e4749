#include "Home/Model/RVThemeManager.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSettings.h"
#include "Common/Model/CommonFunc.h"
#include "Common/Model/Formats.h"
#include "Common/Model/Notifications.h"
#include "Common/Model/ZipArchive.h"
#include "Network/RVNetWorkManager.h"
#include "Platform/Background.h"
#include "Platform/DataFolder.h"

namespace rovane {
namespace {

const DeviceSetting<QJsonObject> kStoredOffer{"theme_id"};
constexpr auto kConfigurationFile = "theme.json";
constexpr auto kTintKey = "tintColorStr";
constexpr auto kDefaultTint = "36a7e1";
constexpr Duration kDownloadTimeOut = 60s;

bool isCurrent(const Json& offer) {
    const auto now = static_cast<qint64>(Clock::secondsSinceEpoch());
    return !offer["url"].safeString().isEmpty() && offer["startTime"].safeInteger() <= now &&
           now < offer["endTime"].safeInteger();
}

QString folderOf(const Json& offer) {
    return DataFolder::shared().file("Themes/" + CommonFunc::MD5Hash(offer["url"].safeString()));
}

}  // namespace

RVThemeManager::RVThemeManager() {
    load(RVSettings::shared().value(kStoredOffer));
}

void RVThemeManager::checkTheme() {
    UserTool::requestThemeConfig(
        {.owner = this, .success = [this](const Json& reply) { consider(reply["data"]); }});
}

QString RVThemeManager::themeCfgWithTag(const QString& key) const {
    const QString value = configuration_[key].safeString();
    return key == kTintKey && !colorWithHexString(value).isValid() ? kDefaultTint : value;
}

QColor RVThemeManager::tintColor() const {
    return colorWithHexString(themeCfgWithTag(kTintKey));
}

QString RVThemeManager::pictureFile(const QString& tag) const {
    const QString name = configuration_["images"][tag].safeString();
    return staysInside(name) ? QDir(folder_).filePath(name) : QString();
}

void RVThemeManager::consider(const Json& offer) {
    if (!isCurrent(offer) || QDir(folderOf(offer)).exists())
        return activate(offer);
    RVNetWorkManager::shared().sendRaw(
        ApiRequest::outside(offer["url"].safeString()).timeOut(kDownloadTimeOut),
        {.owner = this, .success = [this, offer](const QByteArray& archive) { install(offer, archive); }});
}

void RVThemeManager::install(const Json& offer, const QByteArray& archive) {
    Background::run(
        this, [archive, folder = folderOf(offer)] { return unpackZip(archive, folder); },
        [this, offer](bool unpacked) {
            if (unpacked)
                activate(offer);
        });
}

void RVThemeManager::activate(const Json& offer) {
    RVSettings::shared().setValue(kStoredOffer, offer.safeDict());
    const QString before = folder_;
    load(offer);
    if (folder_ == before)
        return;
    emit Notifications::shared().changeTheme();
    if (!before.isEmpty())
        QDir(before).removeRecursively();
}

void RVThemeManager::load(const Json& offer) {
    folder_ = isCurrent(offer) ? folderOf(offer) : QString();
    QFile file(QDir(folder_).filePath(kConfigurationFile));
    configuration_ =
        !folder_.isEmpty() && file.open(QIODevice::ReadOnly) ? Json::parse(file.readAll()) : Json();
}

}  // namespace rovane
