#include "Media/Engine.h"

#include <QCoreApplication>
#include <QLibrary>

#include <atomic>
#include <mutex>
#include <thread>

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

class Loader {
public:
    static Loader& shared() {
        static Loader loader;
        return loader;
    }

    ~Loader() {
        if (preloading_.joinable())
            preloading_.join();
    }

    const EngineLibrary::Functions* load(const QString& path) {
        std::call_once(once_, [&] { functions_ = open(path); });
        return functions_;
    }

    const EngineLibrary::Functions* loaded() const { return functions_; }

    void preload(const QString& path) {
        std::lock_guard lock(mutex_);
        if (!preloading_.joinable())
            preloading_ = std::thread([this, path] {
                // The sound system starts on the main thread: SDL started on a thread that ends before
                // the program does upsets the leak checker at the program's end.
                if (const EngineLibrary::Functions* functions = load(path))
                    QMetaObject::invokeMethod(QCoreApplication::instance(), functions->warmUp,
                                              Qt::QueuedConnection);
            });
    }

private:
    std::once_flag once_;
    std::atomic<const EngineLibrary::Functions*> functions_ = nullptr;
    std::mutex mutex_;
    std::thread preloading_;
};

QString libraryPath() {
    return QCoreApplication::applicationDirPath() + kLibraryFolder + ROVANE_MEDIA_ENGINE;
}

}  // namespace

const EngineLibrary::Functions* EngineLibrary::load() {
    return Loader::shared().load(libraryPath());
}

const EngineLibrary::Functions* EngineLibrary::loaded() {
    return Loader::shared().loaded();
}

void EngineLibrary::preload() {
    Loader::shared().preload(libraryPath());
}

}  // namespace rovane::media
