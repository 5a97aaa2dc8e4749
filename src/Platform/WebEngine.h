#pragma once

#include "Platform/Owner.h"

#include <QColor>
#include <QJsonValue>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace rovane::web {

/// Who set a navigation off.
enum class Navigator {
    /// The program: a load, a reload, a step back or forward.
    Program,
    /// A person's tap or key on the page, a moment before.
    Person,
    /// The page by itself: its script, its timer, or a redirect.
    Page,
};

/// One page of the web engine with its end of the bridge: named handlers that the page calls with data,
/// and named handlers of the page that the program calls. Data crosses as JSON values, never as script
/// text. The page's side of the bridge is `window.rovaneBridge` (see `WebEngineLibrary`).
///
/// The bridge runs only while the page shows an address that `setBridgeAllowed` accepts: a page of any
/// other address finds no `window.rovaneBridge`, and what it sends is dropped. Calls of the page's
/// handlers wait, in order, until a page that may have the bridge has said that it is ready.
///
/// What comes back from the engine (a script's result, the page's answer to a call) names its owner and
/// goes nowhere once that owner has gone, or once the page itself is going.
class WebPage : public QObject {
    Q_OBJECT

public:
    /// Answers a call; may be called at most once.
    using Reply = std::function<void(const QJsonValue& data)>;
    /// Called with what the page sent and, when the page asked for an answer, a way to give it (else null).
    using Handler = std::function<void(const QJsonValue& data, Reply reply)>;
    using Result = std::function<void(const QJsonValue& result)>;
    using AddressCheck = std::function<bool(const QUrl& address)>;

    ~WebPage() override = default;

    /// What shows the page. It belongs to the page: give it a parent, but let the page delete it.
    virtual QWidget* widget() = 0;

    virtual void load(const QUrl& address) = 0;
    /// Shows a page from text, with no base address, so relative links lead nowhere.
    virtual void loadHtml(const QString& html) = 0;
    /// A page that asks for a new window gets its address loaded in place, when that is on the web.
    /// What the page shows now; empty before the first load.
    virtual QUrl url() const = 0;
    virtual bool canGoBack() const = 0;
    virtual void goBack() = 0;
    virtual void reload() = 0;
    /// Transparent lets what lies beneath show through the page's own transparent parts.
    virtual void setBackground(const QColor& color) = 0;
    /// Runs a script of the program's own; pages' data never goes into it. `done` gets its result unless
    /// `owner` has gone by then.
    virtual void runScript(const QString& script, Owner owner, Result done) = 0;
    /// The same, for a script whose result nobody reads.
    void runScript(const QString& script) { runScript(script, {}, {}); }

    /// Which addresses get the bridge. Until this is called, none does.
    virtual void setBridgeAllowed(AddressCheck allowed) = 0;
    /// Registers a handler for the page's calls of `name`, in place of an earlier one of that name.
    virtual void registerHandler(const QString& name, Handler handler) = 0;
    /// Calls the page's handler `name`; `reply`, when given, gets the page's answer unless `owner` has gone
    /// by then.
    virtual void callHandler(const QString& name, const QJsonValue& data, Owner owner, Reply reply) = 0;

signals:
    /// A navigation of the main frame is about to start: a link, a redirect or a script's. Only a notice.
    void navigationStarting(const QUrl& address, Navigator by);
    void loadStarted();
    void loadProgress(int percent);
    void loadFinished(const QUrl& address, bool succeeded);
    /// The page's side of the bridge has said that it is ready.
    void bridgeReady();
    /// The view has drawn a new picture from the engine. The engine draws in processes of its own, so a
    /// change of the page shows some time after the page has made it.
    void painted();
};

/// The web engine lives in a library of its own, loaded when the first page is made: linking it alone
/// doubled the program's memory, and it starts a browser's processes. So the client's start and anything
/// that shows no page pay nothing for it.
class WebEngineLibrary {
public:
    struct Functions {
        std::unique_ptr<WebPage> (*createPage)();
        /// The engine's helper processes, for the memory and time that they cost.
        QList<qint64> (*processIds)();
    };

    /// The name of the library's one exported function, which returns its `Functions`.
    static constexpr auto kEntry = "rovaneWebEngine";

    /// Loads the library unless it is loaded. Null when it cannot be loaded.
    static const Functions* load();
    /// Null until the library is loaded.
    static const Functions* loaded();
    /// A new page, or null when there is no engine.
    static std::unique_ptr<WebPage> createPage();
};

}  // namespace rovane::web
