#pragma once

#include "App/Shell/AppDelegate.h"
#include "Platform/AnalyticsKit.h"
#include "Platform/PushKit.h"
#include "Platform/WebEngine.h"
#include "Support/Printers.h"
#include "Ui/PageStack.h"
#include "sandbox/DemoData.h"
#include "sandbox/Sandbox.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rovane {

/// The whole client against a sandbox of its own, on a clock that stands at noon on 2026-06-15 (UTC+8).
/// Input is real mouse and key events at the window. Each gesture ends with `settle`.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    // The application

    /// Starts the client, past the first-run guide and the first room's guide unless `showsGuide` is set.
    void launch(const QUrl& link = {});
    void quit();
    void restart();
    /// Through the sandbox, but without the sign-in page.
    void signIn(const QString& account = "demo");

    /// Pushes a page onto the stack that is showing.
    template <class T, class... Arguments>
    T* open(Arguments&&... arguments) {
        auto page = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* opened = page.get();
        screen().topFullScreenPage()->push(std::move(page), false);
        settle();
        return opened;
    }

    static Screen& screen() { return Screen::current(); }
    /// The colour that the screen shows at a point, in points.
    static QColor colorAt(QPoint point);
    /// The largest change of one colour channel between neighbouring pixels within `area`, in the
    /// picture's points: small over a soft ground, large at the edge of a glyph or a stripe.
    static int sharpestStep(const QImage& picture, QRect area);
    /// Whether the ground of a see-through panel is soft where `beneath`, say a stream, shows something
    /// sharp, such as its title.
    static testing::AssertionResult groundIsSoftOver(View* panel, QWidget* beneath);

    // Time

    /// Lets requests, pictures and sockets finish, without moving the clock. Held replies are not awaited.
    void drain();
    /// Drains, and moves the clock until transitions have ended, but by 0.8 s at most.
    void settle();
    /// Moves the clock, draining at least once for each second.
    void advance(Duration duration);
    /// Runs the event loop, with the clock standing, until the condition holds. False after 20 real seconds.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition);
    /// The same for what another program does, which a busy machine slows far more: false only after
    /// `patience`, a bound that ends a test which hangs.
    [[nodiscard]] static bool waitUntil(const std::function<bool()>& condition, Duration patience);

    // The web engine

    /// The patience for the web engine, whose pages run and draw in processes of their own: beside a full
    /// machine a script's result took over a minute to come back.
    static constexpr Duration kEnginePatience = 180s;
    /// Runs a script of the test's own in the page and waits for its result; null when none came. A result
    /// that comes once the wait is over goes nowhere.
    static QJsonValue evaluate(web::WebPage* page, const QString& script,
                               Duration patience = kEnginePatience);

    // Looking

    /// The topmost view in sight that says exactly this; null when there is none.
    static View* find(const QString& text);
    /// Whether a view in sight says something that contains this. A failure lists what is showing.
    static testing::AssertionResult shows(const QString& text);
    static QStringList textsInSight();

    /// The views of a class that are in sight, from the bottom up.
    template <class T>
    static std::vector<T*> allInSight() {
        std::vector<T*> found;
        for (View* view : viewsInSight()) {
            if (auto* match = dynamic_cast<T*>(view))
                found.push_back(match);
        }
        return found;
    }

    template <class T>
    static T* inSight() {
        const std::vector<T*> found = allInSight<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// Whether the page of that kind that has just opened lies over the screen, first in a stack of its own,
    /// rather than pushed onto the stack that showed.
    template <class PageType>
    testing::AssertionResult presentedAlone() {
        advance(std::chrono::seconds(1));
        PageType* page = inSight<PageType>();
        if (!page)
            return testing::AssertionFailure() << "nothing of that kind opened";
        if (!screen().isPresenting() || page->stack()->indexOf(page) != 0)
            return testing::AssertionFailure() << "pushed, not presented in a stack of its own";
        return testing::AssertionSuccess();
    }

    /// Whether a card, sheet or alert is in sight, and the view lies under it or is out of sight.
    static testing::AssertionResult coveredByPopup(const View* view);

    /// Saves the screen as NAME.png when scripts/screenshots runs the test; it paints it in any case, with
    /// the web pages in sight as the engine has drawn them.
    void capture(const QString& name);

    // Touching. Points are on the screen.

    static QPoint centerOf(const QWidget* widget);
    void tap(const QString& text);
    void tap(const QWidget* widget);
    void tapAt(QPoint point);
    /// The finger rests before it lifts, so nothing is flung.
    void drag(QPoint from, QPoint to);
    void fling(QPoint from, QPoint to);
    /// Drags the middle of the screen upwards until the text is in sight.
    void scrollTo(const QString& text);
    void wheel(QPoint point, int notches);
    void pressAt(QPoint point);
    void moveTo(QPoint point);
    void release();
    /// Lifts the finger and leaves what it set moving still moving.
    void lift();

    // Typing

    /// Into whatever is being edited; what is not ASCII goes through the input method.
    void type(const QString& text);
    /// Taps the field with that placeholder and replaces its text.
    void fill(const QString& placeholder, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    /// Services provided here before `launch` take the place of the desktop's, and survive a restart.
    Scope device;
    Clock& clock = device.provide<Clock>(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    sandbox::Sandbox sandbox;
    sandbox::Server& server = sandbox.server;
    sandbox::World& world = sandbox.world;
    QTemporaryDir dataFolder;
    /// Another program's data folder, in place of `dataFolder`.
    std::optional<QString> sharedDataFolder;
    QString dataFolderPath() const { return sharedDataFolder.value_or(dataFolder.path()); }
    bool showsGuide = false;

    /// What the push client reports at start; without it the client stays silent until `reportPushClientId`.
    std::optional<QString> pushClientId = "push-client-1";
    /// Leaves the push client to the desktop's stand-in, from the first launch on.
    bool usesDesktopPush = false;
    void reportPushClientId(const QString& clientId);

    std::vector<AnalyticsEvent> events;
    /// The names of `events`.
    QStringList eventNames() const;
    /// The labels of the events of that name, in order.
    QStringList labelsOf(const QString& event) const;
    /// What was handed to other applications.
    QStringList openedAddresses;

private:
    static void waitUntilPagesInSightAreDrawn();
    static std::vector<View*> viewsInSight();
    bool isQuiet() const;
    /// What keeps the network from coming to rest.
    std::string unrest() const;
    std::string lastRequests() const;
    /// The client's requests that have not ended, and whether the sandbox was asked for their addresses, by
    /// them or earlier.
    std::string repliesRunning() const;
    void slide(QPoint from, QPoint to);

    std::unique_ptr<AppDelegate> application_;
    QPoint finger_;
};

}  // namespace rovane
