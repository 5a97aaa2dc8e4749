#pragma once

#include "App/Shell/LaunchOptions.h"
#include "Platform/Desktop/PhoneWindow.h"

namespace rovane {

/// The running application: making one starts it, and destroying it ends it with all its singletons.
class AppDelegate {
public:
    explicit AppDelegate(const LaunchOptions& options);
    ~AppDelegate();

    PhoneWindow& window() const { return *window_; }

private:
    void provideServices(const LaunchOptions& options);
    void startServices();
    /// The start's requests that the home page does not wait for.
    static void askTheServers(QWidget* window);
    void showFirstPage(const QUrl& link);
    static void openLink(const QUrl& link);

    Scope scope_;
    std::unique_ptr<PhoneWindow> window_;
};

}  // namespace rovane
