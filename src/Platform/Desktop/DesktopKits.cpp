#include "Platform/Desktop/DesktopKits.h"

#include "Platform/AnalyticsKit.h"
#include "Platform/Desktop/DesktopAccountKits.h"
#include "Platform/Desktop/DesktopCalendar.h"
#include "Platform/Desktop/DesktopCaptureAccess.h"
#include "Platform/Desktop/DesktopCastingKit.h"
#include "Platform/Desktop/DesktopCustomerService.h"
#include "Platform/Desktop/DesktopInteractiveVideo.h"
#include "Platform/Desktop/DesktopLivenessKit.h"
#include "Platform/Desktop/DesktopLocationKit.h"
#include "Platform/Desktop/DesktopStoreKit.h"
#include "Platform/Desktop/KeyringSecretStore.h"
#include "Platform/Desktop/StandInSheet.h"
#include "Platform/Device.h"
#include "Platform/ProblemReportKit.h"
#include "Platform/PushKit.h"
#include "Platform/SystemOpener.h"
#include "Platform/UserDefaults.h"
#include "Ui/Screen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QTranslator>
#include <QUuid>

namespace rovane {
namespace {

// Silent unless asked for, as in QT_LOGGING_RULES="rovane.*.debug=true".
Q_LOGGING_CATEGORY(analyticsLog, "rovane.analytics", QtInfoMsg)
Q_LOGGING_CATEGORY(problemLog, "rovane.problems", QtInfoMsg)

class LoggedAnalytics : public AnalyticsKit {
    void report(const AnalyticsEvent& event) override {
        qCDebug(analyticsLog) << event.name << event.label << event.parameters;
    }
    void beginPage(const QString& name) override { qCDebug(analyticsLog) << "begin" << name; }
    void endPage(const QString& name) override { qCDebug(analyticsLog) << "end" << name; }
};

class LoggedProblems : public ProblemReportKit {
public:
    explicit LoggedProblems(QJsonObject configuration) : configuration_(std::move(configuration)) {}

private:
    void log(const QString& text) override { qCDebug(problemLog).noquote() << text; }
    QJsonObject remoteConfiguration() const override { return configuration_; }

    QJsonObject configuration_;
};

/// There is no push service on the desktop. As a phone asks for permission once, the person is asked once
/// whether registering works, and the answer is kept with the id, as a push client keeps its own. The
/// Device menu's Notifications item changes the answer; the Device menu delivers pushes.
class LocalPush : public QObject, public PushKit {
public:
    LocalPush() { connect(&Device::shared(), &Device::notificationsAnswered, this, &LocalPush::answered); }

private:
    void start(const PushAccount&, std::function<void(const QString&)> registered) override {
        registered_ = std::move(registered);
        const UserDefaults& defaults = UserDefaults::shared();
        if (defaults.value(kRefusedKey).toBool())
            return Device::shared().setAllowsNotifications(false);
        if (const QString stored = defaults.value(kClientIdKey).toString(); !stored.isEmpty())
            return registered_(stored);
        // After start-up, so that the sheet lies over the first page, and after any card already shown.
        QMetaObject::invokeMethod(
            this, [this] { Screen::current().whenNoPopup(this, [] { ask(); }); }, Qt::QueuedConnection);
    }

    static void ask() {
        const auto answer = [](bool allowed) {
            return [allowed] { Device::shared().setAllowsNotifications(allowed); };
        };
        showStandInSheet("推送服务", {{"注册成功", answer(true)}, {"注册失败", answer(false)}},
                         answer(false));
    }

    void answered(bool allowed) {
        UserDefaults& defaults = UserDefaults::shared();
        defaults.setValue(kRefusedKey, !allowed);
        if (!allowed || !registered_)
            return;
        QString id = defaults.value(kClientIdKey).toString();
        if (id.isEmpty()) {
            id = QUuid::createUuid().toString(QUuid::Id128);
            defaults.setValue(kClientIdKey, id);
        }
        registered_(id);
    }

    static constexpr auto kClientIdKey = "pushClientId";
    static constexpr auto kRefusedKey = "pushRefused";
    std::function<void(const QString&)> registered_;
};

template <class Kit, class Desktop, class... Arguments>
void provideIfMissing(Scope& scope, Arguments&&... arguments) {
    if (!Scope::find<Kit>())
        scope.provide<Kit, Desktop>(std::forward<Arguments>(arguments)...);
}

/// The apps that an address of their own scheme opens, by the scheme.
QString appOfScheme(const QString& scheme) {
    static const QHash<QString, QString> kApps{{"itms-apps", "应用商店"}};
    return kApps.value(scheme, scheme);
}

/// The desktop's own dialogs and menus, such as the file dialog and a text field's menu, in the app's
/// language, for the scope's life.
class WidgetTranslation {
public:
    WidgetTranslation() {
        if (translator_.load(QLocale(QLocale::Chinese, QLocale::China), "qtbase", "_",
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&translator_);
    }
    ~WidgetTranslation() { QCoreApplication::removeTranslator(&translator_); }
    Q_DISABLE_COPY_MOVE(WidgetTranslation)

private:
    QTranslator translator_;
};

}  // namespace

bool DesktopOpener::launch(const QUrl& url) {
    static const QStringList kDesktopSchemes{"http", "https", "mailto"};
    if (kDesktopSchemes.contains(url.scheme()))
        return QDesktopServices::openUrl(url);
    const QString app = appOfScheme(url.scheme());
    showStandInSheet(app, {{QString("打开%1").arg(app), {}}});
    return true;
}

void DesktopOpener::openSettings() {
    const auto allow = [](bool allowed) {
        return [allowed] { Device::shared().setAllowsNotifications(allowed); };
    };
    std::vector<Choice> choices{{"允许通知", allow(true)}, {"不允许通知", allow(false)}};
    if (auto* calendar = dynamic_cast<DesktopCalendar*>(Scope::find<CalendarKit>())) {
        choices.push_back({"允许访问日历", [calendar] { calendar->setAccess(true); }});
        choices.push_back({"不允许访问日历", [calendar] { calendar->setAccess(false); }});
    }
    showStandInSheet("系统设置", std::move(choices));
}

void provideDesktopKits(Scope& scope, const QJsonObject& remoteConfiguration, const QString& site,
                        const QString& customerServiceAddress) {
    provideIfMissing<WidgetTranslation, WidgetTranslation>(scope);
    provideSecretStore(scope);
    provideIfMissing<ProblemReportKit, LoggedProblems>(scope, remoteConfiguration);
    provideIfMissing<AnalyticsKit, LoggedAnalytics>(scope);
    provideIfMissing<PushKit, LocalPush>(scope);
    provideIfMissing<SystemOpener, DesktopOpener>(scope);
    provideIfMissing<SocialKit, DesktopSocialKit>(scope);
    provideIfMissing<CaptchaKit, DesktopCaptchaKit>(scope);
    provideIfMissing<ImagePicker, DesktopImagePicker>(scope);
    provideIfMissing<CalendarKit, DesktopCalendar>(scope);
    provideIfMissing<StoreKit, DesktopStoreKit>(scope);
    provideIfMissing<CastingKit, DesktopCastingKit>(scope);
    provideIfMissing<CustomerServiceKit, DesktopCustomerService>(scope, customerServiceAddress);
    provideIfMissing<LocationKit, DesktopLocationKit>(scope);
    provideIfMissing<CaptureAccess, DesktopCaptureAccess>(scope);
    provideIfMissing<InteractiveVideoKit, DesktopInteractiveVideo>(scope, site);
    provideIfMissing<LivenessKit, DesktopLivenessKit>(scope);
}

}  // namespace rovane
