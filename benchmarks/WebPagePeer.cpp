// The web pages of the memory benchmark without the client around them: the pages that a room showed, each
// at the size it was shown, made by the client's own web engine library with the settings that the client
// gives it. What a viewer would hold who watched the stream in another player and kept the room's pages
// open beside it.
//
// Usage: web-page-peer ADDRESS@WIDTHxHEIGHT...
// Prints the monotonic time in milliseconds at which each page has loaded, and "ready" once all have.

#include "Platform/Scope.h"
#include "Platform/WebEngine.h"

#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

#include <chrono>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

/// As the client sets it, so that the pages' heaps behave alike.
constexpr int kHeaps = 2;

struct PageToShow {
    QUrl address;
    QSize size;
};

std::optional<PageToShow> parsePage(const QString& argument) {
    static const QRegularExpression kPattern(R"(^(.+)@(\d+)x(\d+)$)");
    const QRegularExpressionMatch match = kPattern.match(argument);
    if (!match.hasMatch())
        return std::nullopt;
    // A page that the room made but never laid out is shown in the smallest window there is.
    const QSize size(match.captured(2).toInt(), match.captured(3).toInt());
    return PageToShow{QUrl(match.captured(1)), size.expandedTo(QSize(1, 1))};
}

double monotonicMilliseconds() {
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return double(now.count()) / 1000;
}

/// One top-level window a page, as small as the page was in the room.
class PageWindow {
public:
    explicit PageWindow(const PageToShow& shown) : page_(rovane::web::WebEngineLibrary::createPage()) {
        if (!page_)
            return;
        page_->setBackground(Qt::transparent);
        page_->widget()->setParent(&window_);
        page_->widget()->setGeometry(QRect(QPoint(), shown.size));
        window_.setFixedSize(shown.size);
        window_.show();
        page_->load(shown.address);
    }

    bool isMade() const { return page_ != nullptr; }
    rovane::web::WebPage& page() { return *page_; }

private:
    QWidget window_;
    std::unique_ptr<rovane::web::WebPage> page_;
};

}  // namespace

int main(int argc, char* argv[]) {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, kHeaps);
#endif
    const QApplication application(argc, argv);
    std::vector<PageToShow> pages;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        const auto page = parsePage(argument);
        if (!page) {
            std::cerr << "not ADDRESS@WIDTHxHEIGHT: " << argument.toStdString() << '\n';
            return 2;
        }
        pages.push_back(*page);
    }
    if (pages.empty()) {
        std::cerr << "usage: web-page-peer ADDRESS@WIDTHxHEIGHT...\n";
        return 2;
    }

    const rovane::Scope scope;
    std::vector<std::unique_ptr<PageWindow>> windows;
    std::size_t loading = pages.size();
    for (const PageToShow& shown : pages) {
        auto& window = *windows.emplace_back(std::make_unique<PageWindow>(shown));
        if (!window.isMade()) {
            std::cerr << "the web engine did not load\n";
            return 1;
        }
        // Whether or not the room painted a page, it held it loaded: so does the peer, painted where it
        // has a size.
        QObject::connect(&window.page(), &rovane::web::WebPage::loadFinished,
                         [&loading, shown](const QUrl&, bool succeeded) {
                             // In full: the default six digits would round the time to a tenth of a second.
                             std::cout << std::fixed << std::setprecision(3) << monotonicMilliseconds()
                                       << (succeeded ? " loaded " : " failed ")
                                       << shown.address.toString().toStdString() << std::endl;
                             if (--loading == 0)
                                 std::cout << "ready" << std::endl;
                         });
    }
    return QApplication::exec();
}
