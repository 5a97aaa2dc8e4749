#include "App/Shell/AppDelegate.h"
#include "App/Shell/LaunchOptions.h"

#include <QApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    using namespace rovane;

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
