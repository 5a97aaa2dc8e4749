#pragma once

#include "Common/Model/Router.h"

namespace rovane {

/// The one place that knows every feature's pages.
class AppRouter : public QObject, public Router {
public:
    AppRouter();

    void open(Destination destination) override;
    void showLoginGate(const QString& title) override;
    void openGameRoom(const RVRoomConfig& room) override;
    void openPortraitRoom(const std::vector<RVRoomConfig>& rooms, int index) override;
    void openNicknamePage(std::function<void(const QString&)> renamed) override;
    void showURL(const QString& address, const QString& title) override;
    bool jumpToURL(const QString& text, const QString& title) override;

private:
    /// For links and pushes, which never interrupt a room or a presented page.
    void enterRoomFromOutside(const QString& roomId, bool verscr);
};

}  // namespace rovane
