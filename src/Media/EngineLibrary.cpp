#include "Media/Engine.h"

#include <QCoreApplication>
#include <QLibrary>

#include <atomic>
#include <mutex>

namespace rovane::media {
namespace {

/// The build puts its libraries in a folder beside the programs' own.
constexpr auto kLibraryFolder = "/../lib/";

const EngineLibrary::Functions* open(const QString& path) {
    QLibrary library(path);
    // The library stays loaded once `library` goes, for the rest of the program.
    const auto entry =
        reinterpret_cast<const EngineLibrary::Functions* (*)()>(library.resolve(EngineLibrary::kEntry));
    if (!entry) {
        qWarning("Cannot load the media engine: %s", qPrintable(library.errorString()));
        return nullptr;
    }
    return entry();
}

std::once_flag loading;
std::atomic<const EngineLibrary::Functions*> functions = nullptr;

}  // namespace

const EngineLibrary::Functions* EngineLibrary::load() {
    std::call_once(loading, [] {
        functions = open(QCoreApplication::applicationDirPath() + kLibraryFolder + ROVANE_MEDIA_ENGINE);
    });
    return functions;
}

const EngineLibrary::Functions* EngineLibrary::loaded() {
    return functions;
}

void EngineLibrary::preload() {
    if (const Functions* loaded = load())
        loaded->warmUp();
}

}  // namespace rovane::media
