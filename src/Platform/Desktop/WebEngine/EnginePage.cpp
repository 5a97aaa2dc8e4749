#include "Platform/Desktop/WebEngine/EnginePage.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace rovane::web {
namespace {

/// What the channel's objects are called on the page's side.
constexpr auto kEndpointName = "bridge";
/// More than this in one second is a page gone wrong; the rest of that second is dropped, so that the
/// program keeps answering the person.
constexpr int kMessagesPerSecond = 200;
/// The program's name and version, after the engine's own, tell the platform's pages where they run.
constexpr auto kAgentName = " RViPhone/";
/// How long after a person's tap or key a navigation still counts as theirs: the engine starts the
/// navigation of a tapped link at once, but it comes here through its own processes.
constexpr Duration kPersonsActionLasts = 2s;

QString readResource(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QString pageBridgeScript() {
    const QString library = readResource(":/qtwebchannel/qwebchannel.js");
    return readResource(":/web/PageBridge.js").replace("/* CHANNEL LIBRARY */", library);
}

/// One profile for every page, kept in memory only: pages of this program keep no cookies or cache on disk.
QWebEngineProfile& sharedProfile() {
    static QWebEngineProfile* profile = [] {
        auto* made = new QWebEngineProfile(QCoreApplication::instance());
        made->setHttpUserAgent(made->httpUserAgent() + kAgentName + QCoreApplication::applicationVersion());

        QWebEngineScript bridge;
        bridge.setName("rovaneBridge");
        bridge.setSourceCode(pageBridgeScript());
        bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
        bridge.setWorldId(QWebEngineScript::MainWorld);
        bridge.setRunsOnSubFrames(false);
        made->scripts()->insert(bridge);
        return made;
    }();
    return *profile;
}

/// What the engine shows itself. Anything else it would hand to the desktop.
bool isShownByEngine(const QUrl& address) {
    static const QStringList kSchemes{"http", "https", "about", "data", "blob"};
    return kSchemes.contains(address.scheme());
}

bool isWebAddress(const QUrl& address) {
    return address.scheme() == "http" || address.scheme() == "https";
}

/// A tap, or a key that follows a link or sends a form.
bool isPersonsAction(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

/// The engine's helper processes are the program's children, and theirs.
QList<qint64> childrenOf(qint64 parent) {
    QList<qint64> children;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 id = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The parent follows the name, which is in parentheses and may hold blanks.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == parent)
            children << id << childrenOf(id);
    }
    return children;
}

QList<qint64> processIds() {
    return childrenOf(QCoreApplication::applicationPid());
}

std::unique_ptr<WebPage> createPage() {
    return std::make_unique<EnginePage>();
}

}  // namespace

void BridgeEndpoint::post(const QString& handler, const QVariant& data, int callId) {
    if (page_.bridgeOpen())
        page_.received(handler, QJsonValue::fromVariant(data), callId);
}

void BridgeEndpoint::answerCall(int callId, const QVariant& data) {
    if (page_.bridgeOpen())
        page_.answered(callId, QJsonValue::fromVariant(data));
}

void BridgeEndpoint::ready() {
    if (page_.bridgeOpen())
        page_.pageReady();
}

QuietPage::QuietPage(QWebEngineProfile* profile, EnginePage& owner) : QWebEnginePage(profile), owner_(owner) {
    // A new window opens in this page instead, and only for an address on the web.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        if (isWebAddress(request.requestedUrl()))
            owner_.load(request.requestedUrl());
    });
}

bool QuietPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    // The program routes links of its own and other schemes; the engine would hand them to the desktop.
    const bool shown = isShownByEngine(url);
    if (isMainFrame)
        owner_.navigationStarting(url, type, shown);
    return shown;
}

EnginePage::EnginePage() : view_(new QWebEngineView), page_(new QuietPage(&sharedProfile(), *this)) {
    page_->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Links of other schemes come to the navigation check, which keeps them from the desktop.
    page_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowAllUnknownUrlSchemes);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    // The engine's pictures are drawn by a widget that the view makes inside itself when the page first
    // draws; its paints are the page's.
    view_->installEventFilter(this);
    channel_.registerObject(kEndpointName, &endpoint_);

    connect(page_, &QWebEnginePage::loadStarted, this, &WebPage::loadStarted);
    connect(page_, &QWebEnginePage::loadProgress, this, &WebPage::loadProgress);
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool succeeded) {
        // A redirect may have taken the page elsewhere than it was sent.
        newDocumentAddress(page_->url());
        emit loadFinished(page_->url(), succeeded);
    });
}

EnginePage::~EnginePage() {
    // Whoever made the page may be half gone: nothing that the page reports or answers while it goes
    // reaches anyone.
    closing_ = true;
    blockSignals(true);
    // The view goes first, since it shows the page; what it reports while it goes is of no interest.
    if (view_) {
        view_->removeEventFilter(this);
        for (QObject* child : view_->children())
            child->removeEventFilter(this);
    }
    delete view_.data();
    delete page_;
}

bool EnginePage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    } else if (watched != view_ && event->type() == QEvent::Paint) {
        // Told once the picture is drawn, not while the widget is being drawn.
        QMetaObject::invokeMethod(this, &WebPage::painted, Qt::QueuedConnection);
    } else if (watched != view_ && isPersonsAction(event)) {
        personActed_ = Clock::uptime();
    }
    return WebPage::eventFilter(watched, event);
}

QWidget* EnginePage::widget() {
    return view_;
}

void EnginePage::load(const QUrl& address) {
    page_->load(address);
}

void EnginePage::loadHtml(const QString& html) {
    page_->setHtml(html, QUrl("about:blank"));
}

QUrl EnginePage::url() const {
    return page_->url();
}

bool EnginePage::canGoBack() const {
    return page_->action(QWebEnginePage::Back)->isEnabled();
}

void EnginePage::goBack() {
    page_->triggerAction(QWebEnginePage::Back);
}

void EnginePage::reload() {
    page_->triggerAction(QWebEnginePage::Reload);
}

void EnginePage::setBackground(const QColor& color) {
    page_->setBackgroundColor(color);
}

void EnginePage::runScript(const QString& script, Owner owner, Result done) {
    page_->runJavaScript(script, QWebEngineScript::MainWorld,
                         [page = QPointer(this), owner, done](const QVariant& result) {
                             if (page && page->isShowing() && done && owner.isAlive())
                                 done(QJsonValue::fromVariant(result));
                         });
}

void EnginePage::setBridgeAllowed(AddressCheck allowed) {
    allowed_ = std::move(allowed);
    newDocumentAddress(page_->url());
}

void EnginePage::registerHandler(const QString& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

void EnginePage::callHandler(const QString& name, const QJsonValue& data, Owner owner, Reply reply) {
    waiting_.push_back({name, data, owner, std::move(reply)});
    sendWaiting();
}

bool EnginePage::mayHaveBridge(const QUrl& address) const {
    return allowed_ && isWebAddress(address) && allowed_(address);
}

Navigator EnginePage::navigatorOf(QWebEnginePage::NavigationType type) {
    if (type == QWebEnginePage::NavigationTypeTyped || type == QWebEnginePage::NavigationTypeReload ||
        type == QWebEnginePage::NavigationTypeBackForward)
        return Navigator::Program;
    // Each tap or key counts for one navigation.
    const auto acted = std::exchange(personActed_, std::nullopt);
    return acted && Clock::uptime() - *acted <= kPersonsActionLasts ? Navigator::Person : Navigator::Page;
}

void EnginePage::navigationStarting(const QUrl& address, QWebEnginePage::NavigationType type, bool shown) {
    // A move to another part of the same document keeps the document and its bridge.
    const auto withoutPart = [](const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); };
    const bool newPage =
        type == QWebEnginePage::NavigationTypeReload || withoutPart(address) != withoutPart(page_->url());
    if (shown && newPage)
        newDocument(address);
    emit WebPage::navigationStarting(address, navigatorOf(type));
}

void EnginePage::newDocument(const QUrl& address) {
    ++document_;
    ready_ = false;
    replies_.clear();
    newDocumentAddress(address);
}

void EnginePage::newDocumentAddress(const QUrl& address) {
    // The channel is there for the next document only when its address may have it.
    const bool open = mayHaveBridge(address);
    if (open != channelOn_) {
        channelOn_ = open;
        page_->setWebChannel(open ? &channel_ : nullptr, QWebEngineScript::MainWorld);
    }
    if (!open)
        ready_ = false;
}

bool EnginePage::bridgeOpen() const {
    return channelOn_ && mayHaveBridge(page_->url());
}

bool EnginePage::isShowing() const {
    return !closing_ && Owner(view_.data()).isAlive();
}

void EnginePage::received(const QString& handler, const QJsonValue& data, int callId) {
    if (!withinBudget() || !isShowing())
        return;
    const auto found = handlers_.find(handler);
    if (found == handlers_.end())
        return;
    Reply reply;
    if (callId > 0) {
        reply = [page = QPointer(this), document = document_, callId](const QJsonValue& answer) {
            if (page && page->document_ == document && page->bridgeOpen())
                emit page->endpoint_.answered(callId, answer.toVariant());
        };
    }
    // A copy, since the handler may register another in its place.
    const Handler run = found->second;
    run(data, std::move(reply));
}

void EnginePage::answered(int callId, const QJsonValue& data) {
    const auto found = replies_.find(callId);
    if (found == replies_.end())
        return;
    const Answer answer = std::move(found->second);
    replies_.erase(found);
    if (withinBudget() && answer.reply && isShowing() && answer.owner.isAlive())
        answer.reply(data);
}

void EnginePage::pageReady() {
    if (ready_)
        return;
    ready_ = true;
    emit bridgeReady();
    sendWaiting();
}

void EnginePage::sendWaiting() {
    while (ready_ && bridgeOpen() && !waiting_.empty()) {
        Call call = std::move(waiting_.front());
        waiting_.pop_front();
        int callId = 0;
        if (call.reply) {
            callId = nextCallId_++;
            replies_[callId] = {call.owner, std::move(call.reply)};
        }
        emit endpoint_.called(call.handler, call.data.toVariant(), callId);
    }
}

bool EnginePage::withinBudget() {
    const qint64 second = std::chrono::duration_cast<std::chrono::seconds>(Clock::uptime()).count();
    if (second != budgetSecond_) {
        budgetSecond_ = second;
        sentThisSecond_ = 0;
    }
    return ++sentThisSecond_ <= kMessagesPerSecond;
}

}  // namespace rovane::web

extern "C" __attribute__((visibility("default"))) const rovane::web::WebEngineLibrary::Functions*
rovaneWebEngine() {
    static constexpr rovane::web::WebEngineLibrary::Functions functions{
        .createPage = &rovane::web::createPage,
        .processIds = &rovane::web::processIds,
    };
    return &functions;
}
