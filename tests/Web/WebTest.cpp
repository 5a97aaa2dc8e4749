#include "Web/WebTest.h"

#include "Ui/Screen.h"

namespace rovane {

std::vector<Json> WebTest::receivedBy(web::WebPage* page) {
    return Json::parse(evaluate(page, "JSON.stringify(page.received)").toString().toUtf8()).safeArray();
}

QStringList WebTest::receivedEvents(web::WebPage* page) {
    QStringList events;
    for (const Json& message : receivedBy(page))
        events << message["data"]["event_id"].safeString();
    return events;
}

bool WebTest::hasLoaded(web::WebPage* page, const QString& path) {
    const bool loaded = waitUntil(
        [&] { return page->url().path() == path && evaluate(page, "document.readyState") == "complete"; });
    // The engine drops a touch that comes before it has painted what the touch lands on.
    evaluate(page,
             "window.paintedForTest = false; requestAnimationFrame(function () { "
             "requestAnimationFrame(function () { window.paintedForTest = true; }); }); 1");
    return loaded && waitUntil([&] { return evaluate(page, "window.paintedForTest") == true; });
}

bool WebTest::showsSoon(const QString& text) {
    return waitUntil([&] {
        settle();
        return textsInSight().join('\n').contains(text);
    });
}

QPoint WebTest::screenPointOf(web::WebPage* page, const QString& elementId) {
    const QJsonValue middle =
        evaluate(page, QString("(function () { var box = document.getElementById('%1')"
                               ".getBoundingClientRect(); return [box.left + box.width / 2, "
                               "box.top + box.height / 2]; })()")
                           .arg(elementId));
    return page->widget()->mapTo(&Screen::current(),
                                 QPointF(middle[0].toDouble(), middle[1].toDouble()).toPoint());
}

}  // namespace rovane
