#pragma once

#include "Platform/Scope.h"
#include "Records/Json.h"

namespace rovane {

/// The environment: the addresses and other values of the deployment. See README.md for the file.
class RVAPIConfig : public Service<RVAPIConfig> {
public:
    explicit RVAPIConfig(QJsonObject settings);

    /// What is wrong with the settings, in a few words; empty when they can be used.
    static QString problemWith(const QJsonObject& settings);

    /// Without a slash at the end, like `baseUrl`.
    QString apiBaseUrl() const { return address("apiBaseUrl"); }
    QString baseUrl() const { return address("baseUrl"); }
    /// The API address of production, also while the beta environment is in use.
    QUrl productionApiUrl() const { return productionApiUrl_; }
    /// The platform's site for phones, where the web pages of the rooms' activities are.
    QString mobileSite() const;
    QString roomActiveUrl() const;
    /// The channel of broadcasts from phones.
    QString zarireChannelId() const { return isBeta_ ? "107" : "116"; }
    Json setting(const char* key) const { return Json(settings_)[key]; }

    bool isAdhoc() const { return setting("isAdhoc").safeBool(); }
    bool isBeta() const { return isBeta_; }
    /// Chooses the environment of an ad-hoc build's next start.
    static void toProduction(bool production);

private:
    QString address(const char* key) const;

    QJsonObject settings_;
    QUrl productionApiUrl_;
    bool isBeta_;
};

}  // namespace rovane
