#include "Platform/WebEngine.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>

namespace rovane::web {
namespace {

/// The build puts its libraries in a folder beside the programs' own.
constexpr auto kLibraryFolder = "/../lib/";

/// What the engine reads from the environment when it starts. Its own sandbox cannot start for the
/// superuser, so it is off then and only then. Pages are painted by the processor, which draws them
/// transparent and under other views, under any display, at a third of the cost.
void prepareEnvironment() {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

const WebEngineLibrary::Functions* open(const QString& path) {
    prepareEnvironment();
    QLibrary library(path);
    // A symbol that the program lacks fails the load here, not the first call that needs it.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    // The library stays loaded once `library` goes, for the rest of the program.
    const auto entry =
        reinterpret_cast<const WebEngineLibrary::Functions* (*)()>(library.resolve(WebEngineLibrary::kEntry));
    if (!entry) {
        qWarning("Cannot load the web engine: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    return entry();
}

// Pages live on the main thread only, so the library is loaded there too.
const WebEngineLibrary::Functions* functions = nullptr;
bool tried = false;

}  // namespace

const WebEngineLibrary::Functions* WebEngineLibrary::load() {
    if (!tried) {
        tried = true;
        functions = open(QCoreApplication::applicationDirPath() + kLibraryFolder + ROVANE_WEB_ENGINE);
    }
    return functions;
}

const WebEngineLibrary::Functions* WebEngineLibrary::loaded() {
    return functions;
}

std::unique_ptr<WebPage> WebEngineLibrary::createPage() {
    const Functions* engine = load();
    return engine ? engine->createPage() : nullptr;
}

}  // namespace rovane::web
