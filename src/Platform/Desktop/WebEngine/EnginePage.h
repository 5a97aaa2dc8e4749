#pragma once

#include "Platform/Clock.h"
#include "Platform/WebEngine.h"

#include <QPointer>
#include <QWebChannel>
#include <QWebEnginePage>

#include <deque>
#include <map>

class QWebEngineView;

namespace rovane::web {

class EnginePage;

/// The object that the page's side of the bridge talks to. Whatever arrives is checked against the
/// address that the page shows at that moment, since a page can be sent elsewhere at any time.
class BridgeEndpoint : public QObject {
    Q_OBJECT

public:
    explicit BridgeEndpoint(EnginePage& page) : page_(page) {}

    // The channel carries variants: the values of JSON as the page's scripts know them.
    Q_INVOKABLE void post(const QString& handler, const QVariant& data, int callId);
    Q_INVOKABLE void answerCall(int callId, const QVariant& data);
    Q_INVOKABLE void ready();

signals:
    void called(const QString& handler, const QVariant& data, int callId);
    void answered(int callId, const QVariant& data);

private:
    EnginePage& page_;
};

/// The engine's page, which shows no panel of a script's own and opens no second window.
class QuietPage : public QWebEnginePage {
    Q_OBJECT

public:
    QuietPage(QWebEngineProfile* profile, EnginePage& owner);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl&, const QString&) override {}
    bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override { return false; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

private:
    EnginePage& owner_;
};

class EnginePage : public WebPage {
    Q_OBJECT

public:
    EnginePage();
    ~EnginePage() override;

    QWidget* widget() override;
    void load(const QUrl& address) override;
    void loadHtml(const QString& html) override;
    QUrl url() const override;
    bool canGoBack() const override;
    void goBack() override;
    void reload() override;
    void setBackground(const QColor& color) override;
    using WebPage::runScript;
    void runScript(const QString& script, Owner owner, Result done) override;

    void setBridgeAllowed(AddressCheck allowed) override;
    void registerHandler(const QString& name, Handler handler) override;
    void callHandler(const QString& name, const QJsonValue& data, Owner owner, Reply reply) override;

    // What the endpoint and the engine's page report.
    /// `shown` is false for an address that the page leaves to the program.
    void navigationStarting(const QUrl& address, QWebEnginePage::NavigationType type, bool shown);
    void received(const QString& handler, const QJsonValue& data, int callId);
    void answered(int callId, const QJsonValue& data);
    void pageReady();
    bool bridgeOpen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Call {
        QString handler;
        QJsonValue data;
        Owner owner;
        Reply reply;
    };
    struct Answer {
        Owner owner;
        Reply reply;
    };

    bool mayHaveBridge(const QUrl& address) const;
    /// False once the page goes, or the page that shows its view closes: it then reports nothing more.
    bool isShowing() const;
    Navigator navigatorOf(QWebEnginePage::NavigationType type);
    /// A new document: what waited for an answer from the old one gets none.
    void newDocument(const QUrl& address);
    /// Opens or closes the channel for what the page shows next.
    void newDocumentAddress(const QUrl& address);
    void sendWaiting();
    /// False once the page has sent more than it may in a second.
    bool withinBudget();

    QPointer<QWebEngineView> view_;
    QuietPage* page_;
    QWebChannel channel_;
    BridgeEndpoint endpoint_{*this};
    AddressCheck allowed_;
    std::map<QString, Handler> handlers_;
    std::deque<Call> waiting_;
    std::map<int, Answer> replies_;
    int nextCallId_ = 1;
    /// Counts documents, so that an answer meant for an earlier one is dropped.
    int document_ = 0;
    bool ready_ = false;
    bool channelOn_ = false;
    /// Set while the page goes: the engine then calls what still waits for a result, with none.
    bool closing_ = false;
    std::optional<Duration> personActed_;
    qint64 budgetSecond_ = -1;
    int sentThisSecond_ = 0;
};

}  // namespace rovane::web
