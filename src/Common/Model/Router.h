#pragma once

#include "Platform/Scope.h"

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <type_traits>

namespace rovane {

/// The name of a page and the type of what it is opened with. Each feature declares the routes of its
/// pages in its `Model/`, so that any view can name them without including the page:
///
///     inline constexpr Route<RVRoomConfig> gameRoom{"gameRoom"};
template <typename Arguments = void>
struct Route {
    const char* name;
};

/// The table of pages. Each feature's views add theirs when the application starts; a page is opened
/// on the stack that is showing by its route. Every route names a page of this version, so a route
/// that nobody added is a fault of the build: it is logged and nothing opens.
class Router : public Service<Router> {
public:
    template <typename Arguments>
    using Opener = std::function<void(const Arguments&)>;

    template <typename Arguments>
    void add(Route<Arguments> route, std::type_identity_t<Opener<Arguments>> opener) {
        addOpener(route.name, std::move(opener));
    }
    void add(Route<> route, std::function<void()> opener) { addOpener(route.name, std::move(opener)); }

    template <typename Arguments>
    void open(Route<Arguments> route, const std::type_identity_t<Arguments>& arguments) const {
        if (const auto* opener = find<Opener<Arguments>>(route.name))
            (*opener)(arguments);
    }
    void open(Route<> route) const {
        if (const auto* opener = find<std::function<void()>>(route.name))
            (*opener)();
    }

    bool contains(const char* name) const { return openers_.contains(name); }

    /// Follows the jump code of a banner or a notice; false when the text is none.
    bool jumpToURL(const QString& text, const QString& title) const;

private:
    void addOpener(const char* name, std::any opener);
    /// The opener of that name, or none after logging that the page is missing.
    template <typename Opener>
    const Opener* find(const char* name) const {
        const std::any* opener = findAny(name);
        return opener ? std::any_cast<Opener>(opener) : nullptr;
    }
    const std::any* findAny(const char* name) const;

    QHash<QString, std::any> openers_;
};

}  // namespace rovane
