#include "Ui/Trace.h"

#include "Ui/PaintWatch.h"

#include <QAbstractEventDispatcher>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace rovane {
namespace {

constexpr std::chrono::seconds kCounterInterval{1};
/// The longest that a frame waits to be written while motions go on.
constexpr std::chrono::milliseconds kFramesKeptAtMost{100};

}  // namespace

Trace::Trace(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        qWarning("Cannot write the trace %s", qPrintable(path));
}

Trace::~Trace() {
    writeFrames();
}

void Trace::provideIfAsked(Scope& scope) {
    const QString path = qEnvironmentVariable("ROVANE_TRACE");
    if (!path.isEmpty())
        scope.provide<Trace>(path);
}

void Trace::mark(const QString& name, const QString& value) {
    if (Trace* trace = Scope::find<Trace>())
        trace->write(name, value);
}

void Trace::markNextPaint(QWidget* widget, const QString& name) {
    if (!isOn())
        return;
    onNextPaint(widget, [name] { mark(name); });
    widget->update();
}

void Trace::markShown(const std::type_info& shown) {
    if (isOn())
        mark("shown", nameOf(shown));
}

void Trace::markGone(const std::type_info& gone) {
    if (isOn())
        mark("gone", nameOf(gone));
}

QString Trace::nameOf(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return QString(status == 0 ? name.get() : type.name()).section("::", -1);
}

void Trace::setCounter(const QString& name, qint64 value) {
    if (Trace* trace = Scope::find<Trace>()) {
        trace->counters_[name] = value;
        trace->writeCountersAtTheirInterval();
    }
}

void Trace::addToCounter(const QString& name, qint64 amount) {
    if (Trace* trace = Scope::find<Trace>()) {
        trace->counters_[name] += amount;
        trace->writeCountersAtTheirInterval();
    }
}

void Trace::writeCountersAtTheirInterval() {
    const auto now = std::chrono::steady_clock::now();
    if (now - countersWritten_ < kCounterInterval)
        return;
    countersWritten_ = now;
    QStringList values;
    for (const auto& [counter, count] : counters_)
        values << QString("%1=%2").arg(counter).arg(count);
    write("counters", values.join(' '));
}

void Trace::frameBegan(std::chrono::milliseconds interval, bool follows) {
    Trace* trace = Scope::find<Trace>();
    if (!trace)
        return;
    if (!trace->watchesIdle_) {
        trace->watchesIdle_ = true;
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                         &trace->file_, [trace] { trace->endFrame(); });
    }
    trace->endFrame();
    const auto now = std::chrono::steady_clock::now();
    const auto due = follows ? trace->frameDue_ : now;
    trace->frameBegan_ = std::min(now, due);
    // The frame clock keeps its rhythm, but does not make up for beats that it missed.
    trace->frameDue_ = due + interval > now ? due + interval : now + interval;
}

void Trace::motionRested() {
    Trace* trace = Scope::find<Trace>();
    if (!trace)
        return;
    if (trace->frameBegan_)
        trace->writesFramesAtFrameEnd_ = true;
    else
        trace->writeFrames();
}

void Trace::endFrame() {
    if (!frameBegan_)
        return;
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<double, std::milli> took = now - *frameBegan_;
    frameBegan_.reset();
    frames_ += lineOf("frame", QString::number(took.count(), 'f', 2));
    if (writesFramesAtFrameEnd_ || now - framesWritten_ >= kFramesKeptAtMost)
        writeFrames();
}

void Trace::writeFrames() {
    writesFramesAtFrameEnd_ = false;
    framesWritten_ = std::chrono::steady_clock::now();
    if (frames_.isEmpty())
        return;
    file_.write(frames_);
    frames_.clear();
}

QByteArray Trace::lineOf(const QString& name, const QString& values) {
    // The benchmark compares these times with its own, so they come from the monotonic clock rather
    // than from `Clock`, which a test may move.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    QByteArray line = QByteArray::number(double(now.count()) / 1000, 'f', 3) + ' ' + name.toUtf8();
    if (!values.isEmpty())
        line += ' ' + values.toUtf8();
    return line + '\n';
}

void Trace::write(const QString& name, const QString& values) {
    // The frames that wait go first, so that the lines stay in the order of their times.
    writeFrames();
    file_.write(lineOf(name, values));
}

}  // namespace rovane
