#include "Media/MediaPlayer.h"
#include "Platform/ImagePicker.h"
#include "Room/View/RVSuspendWindow.h"
#include "Support/AppTest.h"
#include "sandbox/Chaos.h"
#include "sandbox/ChatServer.h"

#include <QTest>

#include <cxxabi.h>

#include <condition_variable>
#include <iostream>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace rovane {
namespace {

constexpr quint32 kFixedSeed = 1;
constexpr int kShortRun = 300;
/// Each of CI's seeded runs: a process of its own that a full machine finishes in a few minutes.
constexpr int kSeededRun = 2500;
constexpr int kStepsBetweenLaunches = 1000;
constexpr int kRecentMoves = 12;
constexpr Duration kLongestWait = 10s;
constexpr int kChatLinesAMinute = 120;
/// Real time that one step may take before the run counts as hung.
constexpr std::chrono::seconds kStepPatience{120};

/// Where the run is, for the report of a sanitizer that ends the process. Only the run and its watchdog
/// write it.
char whereabouts[256] = "before the first step";

void reportWhereabouts() {
    std::cerr << "\nThe monkey was at " << whereabouts << '\n';
}

/// The camera hands over a picture now and then; otherwise the person gives up.
class MonkeyPicker : public ImagePicker {
public:
    explicit MonkeyPicker(std::mt19937& random) : random_(random) {}

    void pickImage(Source, std::function<void(const QImage&)> picked) override {
        if (std::bernoulli_distribution(0.5)(random_))
            return;
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(std::uniform_int_distribution(0, 359)(random_), 160, 220));
        picked(picture);
    }

private:
    std::mt19937& random_;
};

/// Ends the process when a step takes far too long, saying where it stuck.
class Watchdog {
public:
    Watchdog()
        : thread_([this](const std::stop_token& stop) {
              std::unique_lock lock(mutex_);
              for (int seen = -1; !stop.stop_requested(); seen = steps_) {
                  wake_.wait_for(lock, stop, kStepPatience, [] { return false; });
                  if (!stop.stop_requested() && steps_ == seen) {
                      std::cerr << "\nThe monkey hung: no step ended in " << kStepPatience.count() << " s";
                      reportWhereabouts();
                      std::abort();
                  }
              }
          }) {}

    void stepEnded() {
        const std::lock_guard lock(mutex_);
        ++steps_;
    }

private:
    std::mutex mutex_;
    std::condition_variable_any wake_;
    int steps_ = 0;
    std::jthread thread_;
};

enum class Move {
    TapView,
    TapAnywhere,
    Drag,
    Fling,
    LongPress,
    Wheel,
    Back,
    Enter,
    Type,
    Erase,
    Rotate,
    Background,
    Network,
    Wait,
};

struct WeightedMove {
    Move move;
    int weight;
};

constexpr std::array kMoves{
    WeightedMove{Move::TapView, 34}, WeightedMove{Move::TapAnywhere, 10}, WeightedMove{Move::Drag, 10},
    WeightedMove{Move::Fling, 5},    WeightedMove{Move::LongPress, 3},    WeightedMove{Move::Wheel, 3},
    WeightedMove{Move::Back, 9},     WeightedMove{Move::Enter, 2},        WeightedMove{Move::Type, 5},
    WeightedMove{Move::Erase, 2},    WeightedMove{Move::Rotate, 4},       WeightedMove{Move::Background, 2},
    WeightedMove{Move::Network, 3},  WeightedMove{Move::Wait, 8},
};

const QStringList kTypedTexts{"a", "hello", "12345", " ", "你好", "666", "😀", "主播好", "@#&<b>"};

QString nameOf(const Page& page) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(page).name(), nullptr, nullptr, &status), &std::free);
    return QString(name ? name.get() : typeid(page).name()).remove("rovane::");
}

QString describe(QPoint point) {
    return QString("(%1, %2)").arg(point.x()).arg(point.y());
}

/// Random input through the whole client, seeded, while the sandbox misbehaves. It fails at the first
/// broken rule and says which seed and step broke it; the sanitizers end the process on their own
/// findings, and the report says where the run was.
class Monkey : public AppTest {
protected:
    void run(quint32 seed, int steps) {
        random_.seed(seed);
        device.provide<ImagePicker, MonkeyPicker>(random_);
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_set_death_callback(reportWhereabouts);
#endif
        Watchdog watchdog;
        start(seed);
        for (int step = 1; step <= steps; ++step) {
            if (step % kStepsBetweenLaunches == 0)
                restart();
            const QString move = makeMove();
            remember(seed, step, move);
            checkTheClient();
            watchdog.stepEnded();
            if (const Page* page = screen().topPage())
                pagesSeen_.insert(nameOf(*page));
            if (HasFailure()) {
                ADD_FAILURE() << "seed " << seed << " broke at step " << step << "; the last moves:\n"
                              << recent_.join('\n').toStdString() << "\nrepeat with scripts/monkey --seed "
                              << seed << " --steps " << step;
                return;
            }
        }
        std::cout << "seed " << seed << ": " << steps << " steps clean, " << stepsWithMiniPlayer_
                  << " with the mini player, " << stepsInLandscape_ << " in landscape, " << stepsInBackground_
                  << " in the background, at most " << mostPlayers_ << " players and " << mostConnections_
                  << " connections to the sandbox at once, through "
                  << QStringList(pagesSeen_.begin(), pagesSeen_.end()).join(", ").toStdString() << '\n';
    }

private:
    void start(quint32 seed) {
        launch();
        if (seed % 2 == 1)
            signIn();
        sandbox.part<sandbox::ChatServer>().setDemoRate(kChatLinesAMinute);
        sandbox.part<sandbox::Chaos>().start(seed);
    }

    void remember(quint32 seed, int step, const QString& move) {
        recent_ += QString("%1: %2").arg(step).arg(move);
        if (recent_.size() > kRecentMoves)
            recent_.removeFirst();
        std::snprintf(whereabouts, sizeof whereabouts, "seed %u, step %d: %s", seed, step,
                      move.toUtf8().constData());
    }

    Move pickMove() {
        int total = 0;
        for (const WeightedMove& weighted : kMoves)
            total += weighted.weight;
        int pick = below(total);
        for (const WeightedMove& weighted : kMoves) {
            if (pick < weighted.weight)
                return weighted.move;
            pick -= weighted.weight;
        }
        return Move::Wait;
    }

    QString makeMove() {
        switch (pickMove()) {
        case Move::TapView:
            return tapSomeView();
        case Move::TapAnywhere: {
            const QPoint point = anywhere();
            tapAt(point);
            return "tap at " + describe(point);
        }
        case Move::Drag:
        case Move::Fling:
            return slideSomewhere();
        case Move::LongPress: {
            const QPoint point = anywhere();
            pressAt(point);
            advance(1s);
            release();
            return "long press at " + describe(point);
        }
        case Move::Wheel: {
            const QPoint point = anywhere();
            const int notches = below(7) - 3;
            wheel(point, notches);
            return QString("wheel %1 at %2").arg(notches).arg(describe(point));
        }
        case Move::Back:
            press(Qt::Key_Escape);
            return "escape";
        case Move::Enter:
            press(Qt::Key_Return);
            return "enter";
        case Move::Type: {
            const QString text = kTypedTexts[below(countOf(kTypedTexts))];
            type(text);
            return "type " + text;
        }
        case Move::Erase:
            press(Qt::Key_Backspace);
            return "backspace";
        case Move::Rotate:
            return deviceMenu(Qt::Key_R, "rotate");
        case Move::Background:
            return deviceMenu(Qt::Key_B, "background or foreground");
        case Move::Network: {
            static constexpr std::array kinds{std::pair{Qt::Key_1, "Wi-Fi"}, std::pair{Qt::Key_2, "mobile"},
                                              std::pair{Qt::Key_0, "no network"}};
            const auto& [key, name] = kinds[below(countOf(kinds))];
            return deviceMenu(key, QString("network: ") + name);
        }
        case Move::Wait: {
            const Duration wait(below(static_cast<int>(kLongestWait.count())));
            advance(wait);
            return QString("wait %1 ms").arg(wait.count());
        }
        }
        return {};
    }

    QString tapSomeView() {
        const std::vector<View*> views = allInSight<View>();
        if (views.empty())
            return "no view to tap";
        const View* view = views[below(countOf(views))];
        const QString name =
            view->spokenText().isEmpty() ? view->metaObject()->className() : view->spokenText();
        const QPoint point = centerOf(view);
        tapAt(point);
        return QString("tap %1 at %2").arg(name, describe(point));
    }

    QString slideSomewhere() {
        const QPoint from = anywhere();
        const QPoint to = anywhere();
        const bool flings = below(3) == 0;
        if (flings)
            fling(from, to);
        else
            drag(from, to);
        return QString("%1 from %2 to %3").arg(flings ? "fling" : "drag", describe(from), describe(to));
    }

    /// Through the window's Device menu, by its shortcut.
    QString deviceMenu(Qt::Key key, const QString& name) {
        press(key, Qt::ControlModifier);
        return "Device menu: " + name;
    }

    void checkTheClient() {
        EXPECT_FALSE(screen().isTouching()) << "A touch stayed down after the finger lifted";
        for (const View* view : allInSight<View>())
            EXPECT_FALSE(view->isPressed()) << view->metaObject()->className() << " stayed pressed";
        mostPlayers_ = std::max(mostPlayers_, MediaPlayer::runningEngines());
        mostConnections_ =
            std::max(mostConnections_, server.connectionsServed() + server.connectionsWaiting());
        stepsInLandscape_ += Device::shared().orientation() == Orientation::Landscape;
        stepsInBackground_ += Device::shared().isInBackground();
        EXPECT_TRUE(screen().topPage()) << "No page is showing";
        if (FrameClock::shared().isSettling())
            return;
        for (const View* view : allInSight<View>()) {
            EXPECT_NE(view->touchPolicy(), View::TouchPolicy::Swallows)
                << view->metaObject()->className() << " still swallows touches after its transition";
        }
        const auto* window = Scope::find<RVSuspendWindow>();
        const RVSupendContentView* mini = window ? window->content() : nullptr;
        if (mini && mini->isVisible()) {
            ++stepsWithMiniPlayer_;
            EXPECT_TRUE(screen().rect().contains(mini->geometry()))
                << "The mini player lies outside the screen at " << describe(mini->pos());
        }
    }

    QPoint anywhere() {
        const QRect area = screen().rect();
        return {below(area.width()), below(area.height())};
    }

    int below(int limit) {
        return limit > 0 ? std::uniform_int_distribution(0, limit - 1)(random_) : 0;
    }

    std::mt19937 random_;
    QStringList recent_;
    std::set<QString> pagesSeen_;
    int stepsWithMiniPlayer_ = 0;
    int stepsInLandscape_ = 0;
    int mostPlayers_ = 0;
    int mostConnections_ = 0;
    int stepsInBackground_ = 0;
};

TEST_F(Monkey, AShortSeededRunLeavesTheClientWhole) {
    run(kFixedSeed, kShortRun);
}

/// Longer runs of a few seeds, each in a process of its own, beside the other tests: every change meets
/// more of the client than the short run reaches, within CI's time.
class SeededMonkey : public Monkey, public testing::WithParamInterface<quint32> {};

TEST_P(SeededMonkey, ALongerRunLeavesTheClientWhole) {
    run(GetParam(), kSeededRun);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededMonkey,
                         testing::Values(671235303u, 671235306u, 671235401u, 671235402u, 671235403u,
                                         671235404u));

/// What scripts/monkey runs: the seed and the number of steps come from the environment.
TEST_F(Monkey, DISABLED_TheChosenRun) {
    run(qEnvironmentVariableIntValue("ROVANE_MONKEY_SEED"),
        qEnvironmentVariableIntValue("ROVANE_MONKEY_STEPS"));
}

}  // namespace
}  // namespace rovane
