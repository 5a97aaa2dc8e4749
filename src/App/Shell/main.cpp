#include "App/Shell/AppDelegate.h"
#include "App/Shell/LaunchOptions.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>

#include <iostream>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Each room's player decodes on threads of its own, and the C library gives each new thread a heap of
/// its own, which keeps what it freed. A room entered a hundred times grew the process by 50 MB; two
/// heaps for all the threads keep it level.
constexpr int kHeaps = 2;
/// Where D-Bus looks for `dbus-launch` before the path: the folder of its own programs.
constexpr auto kBusLauncherOfTheLibrary = "/usr/bin/dbus-launch";

/// Qt's accessibility bridge asks for the session bus at the first accessible event, a widget named or
/// shown, and waits for it. Where no bus is named and none lies in the runtime folder, D-Bus starts
/// `dbus-launch` to look for one, from the library's own folder or along the path, and so forks the whole
/// process first. Where there is no such program either, nothing could answer: saying so spares the fork.
void sayWhenNoSessionBusCanAnswer() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    if (const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
        !folder.isEmpty() && QFileInfo::exists(folder + "/bus"))
        return;
    if (QFileInfo::exists(kBusLauncherOfTheLibrary) ||
        !QStandardPaths::findExecutable("dbus-launch").isEmpty())
        return;
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

/// The scheduler may queue a new thread on the CPU of the thread that made it, where it waits for the next
/// tick (up to 4 ms) and then takes turns with that thread until one of them is moved: in traced starts the
/// font configuration's thread held the main thread back so, by up to a tick, in half of them. Moved off
/// before it first runs, it starts on another CPU.
void keepOffThisCpu(std::jthread& thread) {
    const int cpu = sched_getcpu();
    cpu_set_t allowed;
    if (cpu < 0 || pthread_getaffinity_np(thread.native_handle(), sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(cpu, &allowed);
    if (CPU_COUNT(&allowed) > 0)
        pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace rovane;

#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    QCoreApplication::setApplicationName("rovane");
    // Read before there is a window system to fail on, so that a mistake gets its own message.
    const auto parsed = LaunchOptions::parse(QStringList(argv, argv + argc));
    if (const auto* exit = std::get_if<LaunchOptions::Exit>(&parsed)) {
        (exit->code == 0 ? std::cout : std::cerr) << exit->message.toStdString() << '\n';
        return exit->code;
    }

    // The font configuration reads its thirty files and its caches when it is first used, for 5 ms and
    // more, and the first text waits for it. Read on a thread of its own while the application connects
    // to the window system, it is ready by then.
    std::jthread fontConfiguration(FcInit);
    keepOffThisCpu(fontConfiguration);
    sayWhenNoSessionBusCanAnswer();
    const QApplication application(argc, argv);
    const AppDelegate delegate(std::get<LaunchOptions>(parsed));
    return QApplication::exec();
}
