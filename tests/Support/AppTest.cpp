#include "Support/AppTest.h"

#include "Account/Model/UserTool.h"
#include "App/State/RVSession.h"
#include "Common/Model/DeviceTool.h"
#include "Common/Model/ImageLoader.h"
#include "Media/MediaPlayer.h"
#include "Network/RVNetWorkManager.h"
#include "Platform/Background.h"
#include "Platform/Random.h"
#include "Platform/SystemOpener.h"
#include "Platform/UserDefaults.h"
#include "Ui/Backdrop.h"
#include "Ui/Popup.h"
#include "Ui/WebView.h"
#include "sandbox/routes/Routes.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTest>

namespace rovane {
namespace {

// How long a wait for the client and the sandbox lasts before it fails. It only bounds a failing test, so it
// is generous: beside a full machine the real sockets, decoders and ffmpeg take many times what they take
// alone (a start that has its replies in a second took over twenty at a load of a hundred).
constexpr Duration kPatience = 60s;
constexpr Duration kLongestSettling = 800ms;
constexpr Duration kSettlingStep = 80ms;

class RecordedAnalytics : public AnalyticsKit {
public:
    explicit RecordedAnalytics(std::vector<AnalyticsEvent>& events) : events_(events) {}

    void report(const AnalyticsEvent& event) override { events_.push_back(event); }
    void beginPage(const QString& name) override { report({"page begin", name}); }
    void endPage(const QString& name) override { report({"page end", name}); }

private:
    std::vector<AnalyticsEvent>& events_;
};

class RecordedOpener : public SystemOpener {
public:
    explicit RecordedOpener(QStringList& addresses) : addresses_(addresses) {}

    void openSettings() override { addresses_ += "settings"; }

private:
    bool launch(const QUrl& url) override {
        addresses_ += url.toString();
        return true;
    }

    QStringList& addresses_;
};

class ScriptedPush : public PushKit {
public:
    explicit ScriptedPush(const std::optional<QString>& clientId) : clientId_(clientId) {}

    void start(const PushAccount&, std::function<void(const QString&)> registered) override {
        registered_ = std::move(registered);
        if (clientId_)
            registered_(*clientId_);
    }

    void report(const QString& clientId) const { callIfSet(registered_, clientId); }

private:
    const std::optional<QString>& clientId_;
    std::function<void(const QString&)> registered_;
};

/// Handles what is ready, and what that makes ready, such as an exchange over a socket.
void pump() {
    constexpr int mostRounds = 30;
    for (int round = 0; round < mostRounds; ++round) {
        const bool busy = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!busy && round > 0)
            return;
    }
}

QRect rectInSight(const QWidget* widget) {
    const Screen& screen = Screen::current();
    QRect area = screen.rect();
    for (; widget && widget != &screen; widget = widget->parentWidget())
        area &= QRect(widget->mapTo(&screen, QPoint()), widget->size());
    return area;
}

/// Where the middle of a widget is drawn when a view around it is turned.
std::optional<QPoint> turnedCenter(const QWidget* widget) {
    QPointF point = QRectF(widget->rect()).center();
    bool turned = false;
    for (; widget && widget != &Screen::current(); widget = widget->parentWidget()) {
        if (const auto* view = qobject_cast<const View*>(widget); view && !view->turn().isIdentity()) {
            point = view->turn().map(point);
            turned = true;
        }
        point += widget->pos();
    }
    return turned ? std::optional(point.toPoint()) : std::nullopt;
}

bool isInSight(const QWidget* widget) {
    if (const std::optional<QPoint> middle = turnedCenter(widget))
        return Screen::current().rect().contains(*middle);
    return !rectInSight(widget).isEmpty();
}

void collectInSight(QWidget* parent, std::vector<View*>& views) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        auto* view = qobject_cast<View*>(child);
        if (!view || view->isHidden() || view->opacity() == 0 || !Owner(view).isAlive() || !isInSight(view))
            continue;
        views.push_back(view);
        collectInSight(view, views);
    }
}

QWindow* windowHandle() {
    return Screen::current().window()->windowHandle();
}

QPoint inWindow(QPoint point) {
    return Screen::current().mapTo(Screen::current().window(), point);
}

}  // namespace

AppTest::AppTest() {
    device.provide<Random>(1);
    device.provide<Device>();
    device.provide<AnalyticsKit, RecordedAnalytics>(events);
    device.provide<SystemOpener, RecordedOpener>(openedAddresses);
    EXPECT_TRUE(sandbox.start());
    // A room with an activity shows its banner's page, which starts the web engine: only the tests of
    // those pages ask for it.
    sandbox::showRoomActivities(sandbox, false);
    // The launch ad and popup would cover the screen of every test that launches twice.
    sandbox::showLaunchAds(sandbox, false);
}

AppTest::~AppTest() {
    quit();
}

void AppTest::launch(const QUrl& link) {
    if (!usesDesktopPush && !Scope::find<PushKit>())
        device.provide<PushKit, ScriptedPush>(pushClientId);
    if (!showsGuide) {
        Scope earlierRun;
        earlierRun.provide<DataFolder>(dataFolderPath());
        UserDefaults::shared().setValue("guidedVersion", DeviceTool::appVersion());
        // The first room's guide too was seen.
        UserDefaults::shared().setValue("enterLivingRoomTimes", "1");
    }
    application_ =
        std::make_unique<AppDelegate>(LaunchOptions{sandbox.clientSettings, dataFolderPath(), link});
    EXPECT_TRUE(QTest::qWaitForWindowActive(&application_->window()));
    settle();
}

void AppTest::quit() {
    if (!application_)
        return;
    application_->window().close();
    application_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Device::shared().rotateTo(Orientation::Portrait);
}

void AppTest::reportPushClientId(const QString& clientId) {
    static_cast<ScriptedPush&>(PushKit::shared()).report(clientId);
    drain();
}

void AppTest::restart() {
    quit();
    launch();
}

void AppTest::signIn(const QString& account) {
    RVSession& session = RVSession::shared();
    UserTool::loginWithAccount(
        account, sandbox::kDemoPassword,
        {
            .owner = &session,
            .success = [&session](const Json& reply) { session.signIn(RVUser::fromJson(reply["data"])); },
        });
    settle();
    ASSERT_TRUE(session.isLogin());
}

bool AppTest::isQuiet() const {
    const auto* network = Scope::find<RVNetWorkManager>();
    const auto* images = Scope::find<ImageLoader>();
    const auto* background = Scope::find<Background>();
    const int running =
        (network ? network->requestsRunning() : 0) + (images ? images->downloadsRunning() : 0);
    return running <= server.repliesHeld() && (!background || background->isIdle());
}

void AppTest::drain() {
    EXPECT_TRUE(waitUntil([this] { return isQuiet(); })) << "The network never came to rest: " << unrest();
}

std::string AppTest::lastRequests() const {
    const std::vector<sandbox::Request> seen = server.requests();
    std::string last;
    for (auto request = seen.end() - std::min<ptrdiff_t>(8, countOf(seen)); request != seen.end(); ++request)
        last += "\n  " + request->target.toStdString();
    return last;
}

std::string AppTest::repliesRunning() const {
    QList<QNetworkReply*> replies;
    for (const QObject* client :
         std::initializer_list<const QObject*>{Scope::find<RVNetWorkManager>(), Scope::find<ImageLoader>()}) {
        if (client)
            replies += client->findChildren<QNetworkReply*>();
    }
    std::string running;
    for (const QNetworkReply* reply : replies) {
        if (!reply->isRunning())
            continue;
        const QString target = reply->url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        const bool asked = std::ranges::any_of(
            server.requests(), [&](const sandbox::Request& request) { return request.target == target; });
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        running += QString("\n  running %1: %2, %3, error %4")
                       .arg(target, asked ? "an address the sandbox was asked for" : "never asked for",
                            status.isValid() ? "status " + status.toString() : "no status")
                       .arg(reply->error())
                       .toStdString();
    }
    return running;
}

std::string AppTest::unrest() const {
    const auto* network = Scope::find<RVNetWorkManager>();
    const auto* images = Scope::find<ImageLoader>();
    const auto* background = Scope::find<Background>();
    return QString(
               "%1 requests and %2 pictures running, %3 replies held, background work %4, %5 players; "
               "the sandbox serves %6 connections and %7 wait for it")
               .arg(network ? network->requestsRunning() : 0)
               .arg(images ? images->downloadsRunning() : 0)
               .arg(server.repliesHeld())
               .arg(background && !background->isIdle() ? "unfinished" : "done")
               .arg(MediaPlayer::runningEngines())
               .arg(server.connectionsServed())
               .arg(server.connectionsWaiting())
               .toStdString() +
           lastRequests() + repliesRunning();
}

void AppTest::settle() {
    drain();
    for (Duration passed{}; passed < kLongestSettling && application_ && FrameClock::shared().isSettling();
         passed += kSettlingStep) {
        clock.advance(kSettlingStep);
        drain();
    }
}

void AppTest::advance(Duration duration) {
    for (Duration left = duration; left > 0ms; left -= 1s) {
        clock.advance(std::min<Duration>(left, 1s));
        drain();
    }
}

bool AppTest::waitUntil(const std::function<bool()>& condition) {
    return waitUntil(condition, kPatience);
}

bool AppTest::waitUntil(const std::function<bool()>& condition, Duration patience) {
    // Wakes the loop for conditions that another thread makes true without an event.
    QTimer wake;
    wake.start(5ms);
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired();) {
        pump();
        if (condition())
            return true;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return false;
}

QJsonValue AppTest::evaluate(web::WebPage* page, const QString& script, Duration patience) {
    // Ends with the call, and with it the way into `result`.
    const QObject call;
    std::optional<QJsonValue> result;
    page->runScript(script, &call, [&result](const QJsonValue& value) { result = value; });
    EXPECT_TRUE(waitUntil([&] { return result.has_value(); }, patience))
        << "no result came from " << script.toStdString();
    return result.value_or(QJsonValue());
}

std::vector<View*> AppTest::viewsInSight() {
    std::vector<View*> views;
    collectInSight(&screen(), views);
    return views;
}

View* AppTest::find(const QString& text) {
    const std::vector<View*> views = viewsInSight();
    const auto found = std::find_if(views.rbegin(), views.rend(),
                                    [&](const View* view) { return view->spokenText() == text; });
    return found == views.rend() ? nullptr : *found;
}

testing::AssertionResult AppTest::shows(const QString& text) {
    const QStringList texts = textsInSight();
    return testing::AssertionResult(!texts.filter(text).isEmpty())
           << "in sight: " << texts.join(" | ").toStdString();
}

QStringList AppTest::textsInSight() {
    QStringList texts;
    for (const View* view : viewsInSight()) {
        if (!view->spokenText().isEmpty())
            texts += view->spokenText();
    }
    return texts;
}

testing::AssertionResult AppTest::coveredByPopup(const View* view) {
    const std::vector<View*> stack = viewsInSight();
    const auto popup = std::ranges::find_if(stack, [](View* shown) { return dynamic_cast<Popup*>(shown); });
    if (popup == stack.end())
        return testing::AssertionFailure() << "no card, sheet or alert is in sight";
    if (const auto found = std::ranges::find(stack, view); found != stack.end() && found > popup)
        return testing::AssertionFailure() << view->metaObject()->className() << " lies above the "
                                           << (*popup)->metaObject()->className();
    return testing::AssertionSuccess();
}

void AppTest::waitUntilPagesInSightAreDrawn() {
    // The engine draws in processes of its own, in real time: a page that has its content may not have
    // been drawn with it yet. Its pictures have come once none has come for a moment.
    constexpr qint64 kQuietAfterLastPictureMs = 150;
    std::vector<const WebView*> pages;
    for (const WebView* view : allInSight<WebView>()) {
        if (view->page())
            pages.push_back(view);
    }
    if (pages.empty())
        return;
    QElapsedTimer sinceLastPicture;
    sinceLastPicture.start();
    QObject watch;
    for (const WebView* view : pages)
        QObject::connect(view->page(), &web::WebPage::painted, &watch, [&] { sinceLastPicture.restart(); });
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(pages, &WebView::hasPainted) &&
                   sinceLastPicture.elapsed() >= kQuietAfterLastPictureMs;
        },
        kEnginePatience))
        << "a page in sight was never drawn";
}

void AppTest::capture(const QString& name) {
    settle();
    waitUntilPagesInSightAreDrawn();
    const QPixmap picture = screen().grab();
    const QString folder = qEnvironmentVariable("ROVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // The tours run at once, each in a process of its own, so two that shared a name would write one file
    // together and leave it broken. The first to take a name holds it for the whole run.
    if (const QString taken = qEnvironmentVariable("ROVANE_SCREENSHOT_NAMES"); !taken.isEmpty()) {
        QFile claim(QDir(taken).filePath(name));
        ASSERT_TRUE(claim.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            << name.toStdString() << " is captured twice in this run: every capture needs a name of its own";
    }
    QSaveFile file(QDir(folder).filePath(name + ".png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_TRUE(picture.save(&file, "PNG") && file.commit());
}

QColor AppTest::colorAt(QPoint point) {
    const QImage picture = screen().grab().toImage();
    return picture.pixelColor(point * picture.devicePixelRatio());
}

int AppTest::sharpestStep(const QImage& picture, QRect area) {
    const double ratio = picture.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect() &
                         picture.rect().adjusted(0, 0, -1, -1);
    const auto step = [](QColor one, QColor other) {
        return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                         std::abs(one.blue() - other.blue())});
    };
    // Neighbours a point apart, so that a picture drawn at twice the scale steps as much as at one.
    const int apart = std::max(1, qRound(ratio));
    int sharpest = 0;
    for (int y = pixels.top(); y + apart <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x + apart <= pixels.right(); ++x) {
            const QColor here = picture.pixelColor(x, y);
            sharpest = std::max({sharpest, step(here, picture.pixelColor(x + apart, y)),
                                 step(here, picture.pixelColor(x, y + apart))});
        }
    }
    return sharpest;
}

testing::AssertionResult AppTest::groundIsSoftOver(View* panel, QWidget* beneath) {
    constexpr int kSharp = 64;
    constexpr int kSoft = 12;
    auto* ground = panel->findChild<Backdrop*>();
    if (!ground)
        return testing::AssertionFailure() << "the panel has no ground of its own";
    QWidget* window = ground->window();
    const QPoint inWindow = ground->mapTo(window, QPoint());
    const QRect over = QRect(beneath->mapFrom(window, inWindow), ground->size()) & beneath->rect();
    if (const int step = sharpestStep(beneath->grab().toImage(), over); step < kSharp)
        return testing::AssertionFailure() << "nothing sharp lies beneath: the sharpest step is " << step;
    const QRect area = over.translated(ground->mapFrom(window, beneath->mapTo(window, QPoint())));
    const QImage alone = ground->grab().toImage();
    if (const int step = sharpestStep(alone, area); step > kSoft)
        return testing::AssertionFailure() << "the ground steps by " << step;
    // Beside what the panel holds, the screen shows the ground and nothing that shines through it.
    const QImage shown = window->grab(ground->rect().translated(inWindow)).toImage();
    const double ratio = alone.devicePixelRatio();
    const QRect pixels = QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio).toRect();
    qint64 same = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            same += alone.pixel(x, y) == shown.pixel(x, y);
    }
    if (same * 2 < qint64(pixels.width()) * pixels.height())
        return testing::AssertionFailure() << "the screen shows the ground in only " << same << " pixels of "
                                           << pixels.width() * pixels.height();
    return testing::AssertionSuccess();
}

QPoint AppTest::centerOf(const QWidget* widget) {
    return turnedCenter(widget).value_or(rectInSight(widget).center());
}

void AppTest::tap(const QString& text) {
    drain();
    const View* view = find(text);
    ASSERT_TRUE(view) << "Nothing says " << text << "; in sight: " << textsInSight().join(" | ");
    tap(view);
}

void AppTest::tap(const QWidget* widget) {
    ASSERT_TRUE(widget && widget->isVisible());
    tapAt(centerOf(widget));
}

void AppTest::tapAt(QPoint point) {
    pressAt(point);
    release();
}

void AppTest::drag(QPoint from, QPoint to) {
    slide(from, to);
    clock.advance(200ms);
    release();
}

void AppTest::fling(QPoint from, QPoint to) {
    slide(from, to);
    release();
}

void AppTest::scrollTo(const QString& text) {
    const QPoint middle = screen().rect().center();
    for (int drags = 0; drags < 50 && !find(text); ++drags)
        drag(middle + QPoint(0, 120), middle - QPoint(0, 120));
    ASSERT_TRUE(find(text)) << "Scrolling never showed " << text;
}

void AppTest::wheel(QPoint point, int notches) {
    const QPoint position = inWindow(point);
    QWheelEvent event(position, windowHandle()->mapToGlobal(position), {}, {0, -120 * notches}, {}, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(windowHandle(), &event);
    settle();
}

void AppTest::pressAt(QPoint point) {
    finger_ = point;
    QTest::mousePress(windowHandle(), Qt::LeftButton, {}, inWindow(point));
}

void AppTest::moveTo(QPoint point) {
    finger_ = point;
    clock.advance(FrameClock::kFrame);
    QTest::mouseMove(windowHandle(), inWindow(point));
}

void AppTest::release() {
    lift();
    settle();
}

void AppTest::lift() {
    QTest::mouseRelease(windowHandle(), Qt::LeftButton, {}, inWindow(finger_));
}

void AppTest::slide(QPoint from, QPoint to) {
    constexpr int steps = 8;
    pressAt(from);
    for (int step = 1; step <= steps; ++step)
        moveTo(from + (to - from) * step / steps);
}

void AppTest::type(const QString& text) {
    ASSERT_TRUE(QGuiApplication::focusObject());
    for (const char32_t character : text.toUcs4()) {
        if (character < 0x80) {
            QTest::keyClick(windowHandle(), static_cast<char>(character));
            continue;
        }
        QInputMethodEvent event;
        event.setCommitString(QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }
    settle();
}

void AppTest::fill(const QString& placeholder, const QString& text) {
    tap(placeholder);
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void AppTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(windowHandle(), key, modifiers);
    settle();
}

QStringList AppTest::eventNames() const {
    QStringList names;
    for (const AnalyticsEvent& event : events)
        names += event.name;
    return names;
}

QStringList AppTest::labelsOf(const QString& event) const {
    QStringList labels;
    for (const AnalyticsEvent& counted : events) {
        if (counted.name == event)
            labels += counted.label;
    }
    return labels;
}

}  // namespace rovane
