#include "sandbox/Stopping.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

namespace sandbox {
namespace {

/// The handler's only way of telling the event loop: a byte down a pipe.
int wakeUpEnds[2] = {-1, -1};

void askedToEnd(int) {
    const char byte = 1;
    (void)!::write(wakeUpEnds[1], &byte, 1);
}

bool isIgnored(int signal) {
    struct sigaction current {};
    return ::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

}  // namespace

void quitWhenAskedToEnd() {
    if (::pipe2(wakeUpEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeUpEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = askedToEnd;
    // The handler is taken down once it has run, so that a second signal ends the program as it came.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
    // A shell ignores the terminal's interrupt in what it runs in the background, and so does this.
    if (!isIgnored(SIGINT))
        ::sigaction(SIGINT, &action, nullptr);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

std::function<void()> diesWithThisProgram() {
    return [parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // This program may have ended before the child could ask.
        if (::getppid() != parent)
            ::_exit(1);
    };
}

}  // namespace sandbox
