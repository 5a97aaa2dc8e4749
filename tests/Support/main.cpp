#include <QApplication>
#include <QSslSocket>

#include <gtest/gtest.h>

#include <iostream>

#if defined(__SANITIZE_THREAD__)
#include <dlfcn.h>
#include <sched.h>
#include <sys/types.h>

#include <cstdarg>
#endif

namespace {

/// A missing picture, a misused painter and the like fail the test that meets them.
void failOnComplaint(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (message.contains("XDG_RUNTIME_DIR") || message.startsWith("This plugin does not support"))
        return;
    std::cerr << message.toStdString() << '\n';
    const bool misuse = message.startsWith("QPainter") || message.startsWith("QWidget") ||
                        message.startsWith("QObject") || message.startsWith("QNetworkReply");
    if (type == QtCriticalMsg || misuse)
        ADD_FAILURE() << message.toStdString();
}

}  // namespace

/// What the system's font libraries keep for the life of the process, what SDL loses when its sound
/// system restarts for another driver, and what the web engine's threads keep until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libSDL2\nleak:libQt6WebEngineCore\nleak:libudev\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The leak check guesses the extent of a loaded library's thread storage from the bytes before it, and
/// takes a heap header for a size when the block starts 16 bytes into a page: it then scans wild memory
/// and dies at exit, as the JPEG library's storage on the main thread showed. Without the guess that
/// storage is not searched for pointers, which can only report more, never hide a leak.
///
/// The web engine deletes some of its objects through a base of another size, which the sized delete
/// reports; the engine is not ours to mend.
///
/// A callback that outlives the wait of a test's helper, such as a page's answer that comes late, would
/// write into the helper's locals after it has returned: the check of stack use after return reports that
/// rather than leave another call's stack corrupt.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:new_delete_type_mismatch=0:detect_stack_use_after_return=1";
}

/// The sandbox makes its streams with the ffmpeg program, started from a test's threads: the child
/// only runs that program.
extern "C" const char* __tsan_default_options() {
    return "die_after_fork=0";
}

/// Qt is not built with the thread sanitizer, which so cannot see its event queue hand a queued call, and
/// what the call carries, from the thread that made it to the thread that runs it: in Qt's `invokeMethod`
/// (the form that takes a function is built in the caller's code, from Qt's header), the media player's
/// events, made on its threads and read on the main one, and the sandbox server's question to the main
/// thread whether a stream is held back.
///
/// Nor does it see the locks under which Qt's drawing hands back the parts of a large picture that it
/// split among threads of its own: it took each word of the synthetic camera's first picture, copied
/// whole, for a race, and the time that took kept the picture from coming at all. What the sanitizer's
/// functions are asked to do from Qt's drawing library goes unchecked.
extern "C" const char* __tsan_default_suppressions() {
    return "race:QMetaObject::invokeMethodImpl\n"
           "race:qobjectdefs.h\n"
           "race:MediaPlayer::prepareToPlay\n"
           "race:sandbox::Server::waitWhileHeld\n"
           "called_from_lib:libQt6Gui.so.6\n";
}

#if defined(__SANITIZE_THREAD__)
/// Qt starts a child process with clone(CLONE_VM | CLONE_VFORK), so that until the child runs its program
/// it runs in this process's memory. The thread sanitizer takes every clone for a fork and readies itself
/// for the new process in the child, which in shared memory changes the starting thread's own counts of
/// what to ignore: after the first child they stayed off 0, the sanitizer saw none of that thread's locks
/// and reported no race that the thread met. Here the child gets a copy of the memory, as after a fork,
/// which Qt's start of a child works with as well.
extern "C" int clone(int (*function)(void*), void* stack, int flags, void* argument, ...) noexcept {
    va_list rest;
    va_start(rest, argument);
    auto* parentThread = va_arg(rest, pid_t*);
    void* threadStorage = va_arg(rest, void*);
    auto* childThread = va_arg(rest, pid_t*);
    va_end(rest);
    if ((flags & CLONE_VFORK) != 0 && (flags & CLONE_THREAD) == 0)
        flags &= ~(CLONE_VM | CLONE_VFORK);
    using Clone = int (*)(int (*)(void*), void*, int, void*, ...);
    static const auto next = reinterpret_cast<Clone>(dlsym(RTLD_NEXT, "clone"));
    return next(function, stack, flags, argument, parentThread, threadStorage, childThread);
}
#endif

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No display, no keyring, no sound card and no proxy of the person who runs the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Given a display, the offscreen platform still opens the system's drawing library for the contexts
    // that the web engine shares, and that library keeps what it allocates when it starts.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("no_proxy", "127.0.0.1");
    qputenv("TZ", "CST-8");
    qInstallMessageHandler(failOnComplaint);
    const QApplication application(argc, argv);
    // The TLS library is loaded now, before any thread runs: loaded later by a request, its thread
    // storage can make the leak checker fail at exit.
    QSslSocket::supportsSsl();
    return RUN_ALL_TESTS();
}
