#pragma once

#include <functional>

namespace sandbox {

/// Has the program leave its event loop, and so stop what it started and remove its folders, when it is
/// asked to end (SIGTERM, or SIGINT unless that was ignored when it started) and when the process that
/// started it dies. A second signal ends it at once. Called once the application is made.
void quitWhenAskedToEnd();

/// What a child process runs between its start and its program (`QProcess::setChildProcessModifier`): the
/// child is killed when the thread that started it ends, however that ends, and so with this program.
std::function<void()> diesWithThisProgram();

}  // namespace sandbox
