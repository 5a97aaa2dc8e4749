#include "App/Shell/AppDelegate.h"
#include "App/Shell/LaunchOptions.h"

#include <QApplication>

#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// Each room's player decodes on threads of its own, and the C library gives each new thread a heap of
/// its own, which keeps what it freed. A room entered a hundred times grew the process by 50 MB; two
/// heaps for all the threads keep it level.
constexpr int kHeaps = 2;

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

    const QApplication application(argc, argv);
    const AppDelegate delegate(std::get<LaunchOptions>(parsed));
    return QApplication::exec();
}
