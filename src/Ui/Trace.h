#pragma once

#include "Platform/Scope.h"

#include <QFile>

#include <chrono>
#include <map>
#include <optional>
#include <typeinfo>

class QWidget;

namespace rovane {

/// Marks for the benchmarks, kept only when the environment variable ROVANE_TRACE names a file. Each
/// is one line, "<milliseconds on the monotonic clock> <name> <value>...". Without the variable every
/// call finds no trace and returns.
class Trace {
public:
    explicit Trace(const QString& path);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    /// Puts a trace in the scope when the environment asks for one.
    static void provideIfAsked(Scope& scope);
    static bool isOn() { return Scope::find<Trace>() != nullptr; }

    static void mark(const QString& name, const QString& value = {});
    /// Marks when `widget` is next painted.
    static void markNextPaint(QWidget* widget, const QString& name);
    /// Marks "shown <class>", with the name of the class `shown` without its namespaces: a page or a popup
    /// has come to rest. Not at its next paint, since a page that its content covers is never painted.
    static void markShown(const std::type_info& shown);
    /// Marks "gone <class>": something that held the screen's touches has let them go.
    static void markGone(const std::type_info& gone);
    /// A counter, written with the others at most once a second.
    static void setCounter(const QString& name, qint64 value);
    /// Adds to a counter that several parts share.
    static void addToCounter(const QString& name, qint64 amount);
    /// A frame of a settling motion begins. It ends when the main thread next waits for events, or at
    /// the next frame, and is marked as "frame <milliseconds>". A frame that `follows` the last one
    /// began when it was due, `interval` after it, even when the thread was too busy to begin it then.
    static void frameBegan(std::chrono::milliseconds interval, bool follows);
    /// The settling motions have come to rest. Their frames are kept and written together, since a busy
    /// screen moves something at every beat; they are all in the file once the last of them has ended.
    static void motionRested();

private:
    static QString nameOf(const std::type_info& type);
    static QByteArray lineOf(const QString& name, const QString& values);
    void write(const QString& name, const QString& values = {});
    void writeCountersAtTheirInterval();
    void endFrame();
    void writeFrames();

    QFile file_;
    QByteArray frames_;
    std::chrono::steady_clock::time_point framesWritten_;
    bool writesFramesAtFrameEnd_ = false;
    std::map<QString, qint64> counters_;
    std::chrono::steady_clock::time_point countersWritten_;
    std::optional<std::chrono::steady_clock::time_point> frameBegan_;
    std::chrono::steady_clock::time_point frameDue_;
    bool watchesIdle_ = false;
};

}  // namespace rovane
