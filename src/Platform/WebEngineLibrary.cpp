#include "Platform/WebEngine.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>

#include <unistd.h>

// Qt's own, exported but not in its public headers: the context that Qt's drawing contexts share.
QOpenGLContext* qt_gl_global_share_context();
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace rovane::web {
namespace {

/// The build puts its libraries in a folder beside the programs' own.
constexpr auto kLibraryFolder = "/../lib/";

// Quiet unless asked for, as in QT_LOGGING_RULES="rovane.webengine.info=true".
Q_LOGGING_CATEGORY(engineStartLog, "rovane.webengine", QtWarningMsg)

QtMessageHandler passOn = nullptr;

/// As it starts, the engine tells the terminal its settings, that its own sandbox is off for the
/// superuser, and that it draws by the processor, which it was asked to: nothing that helps a person.
bool isStartReport(const QMessageLogContext& context, const QString& message) {
    static const QStringList reports{"Sandboxing disabled by user.", "No suitable graphics backend found"};
    return qstrcmp(context.category, "qt.webenginecontext") == 0 || reports.contains(message.trimmed());
}

void quietStartReports(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!isStartReport(context, message) || engineStartLog().isInfoEnabled())
        passOn(type, context, message);
}

/// Appends switches of the engine's own to those that the environment gives it.
void addEngineSwitches(const QByteArray& switches) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + ' ' + switches);
}

/// What the engine reads from the environment when it starts.
///
/// Pages are painted by the processor, which draws them transparent and under other views, under any
/// display, at a third of the cost. The window system's OpenGL then serves nothing, yet the engine probed
/// it as it started and so loaded the system's software rasterizer, 50 MB.
///
/// All pages share one process: a page's process holds 120 MB of its own, and every game room holds
/// two pages. Its own sandbox cannot start for the superuser, so it is off then and only then; and
/// without it that process needs no zygotes to be forked from, two processes of 50 MB each.
void prepareEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    if (qgetenv("QT_QUICK_BACKEND") == "software" && qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    addEngineSwitches("--renderer-process-limit=1");
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        addEngineSwitches("--no-zygote");
    }
}

/// The engine reads the format of the window system's shared drawing context as it starts, and fails
/// without one, though it draws its pages by the processor and never draws with it. Qt makes that
/// context at its start when asked (`Qt::AA_ShareOpenGLContexts`), and making it loaded the system's
/// OpenGL with its software rasterizer: 50 MB and part of every start, for nothing. A context that is
/// never created serves, for the life of the program.
void provideSharedContext() {
    if (!qt_gl_global_share_context())
        qt_gl_set_global_share_context(new QOpenGLContext);
}

const WebEngineLibrary::Functions* open(const QString& path) {
    passOn = qInstallMessageHandler(quietStartReports);
    prepareEnvironment();
    provideSharedContext();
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
