#pragma once

#include "Platform/WebEngine.h"
#include "Records/Json.h"
#include "Support/AppTest.h"

namespace rovane {

/// The client against the sandbox, with ways to look into the pages of the web engine.
class WebTest : public AppTest {
protected:
    using AppTest::waitUntil;
    /// What these tests wait for comes from the engine's processes, with the engine's patience.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition) {
        return AppTest::waitUntil(condition, kEnginePatience);
    }

    /// What the page's half of the bridge has received from the client.
    static std::vector<Json> receivedBy(web::WebPage* page);
    static QStringList receivedEvents(web::WebPage* page);
    /// Whether the page has come to the path and run its scripts.
    [[nodiscard]] static bool hasLoaded(web::WebPage* page, const QString& path);
    /// Settles until the text shows: what a page asks for arrives from the engine's own processes, and
    /// then moves in on the client's clock.
    [[nodiscard]] bool showsSoon(const QString& text);
    /// The middle of an element of the page, on the screen.
    static QPoint screenPointOf(web::WebPage* page, const QString& elementId);
};

}  // namespace rovane
