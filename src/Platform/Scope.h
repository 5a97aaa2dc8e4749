#pragma once

#include <QtGlobal>

#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace rovane {

/// Holds at most one object of each type, and destroys them in the reverse order of their creation.
class ObjectSet {
public:
    ObjectSet() = default;
    ~ObjectSet() { clear(); }
    Q_DISABLE_COPY_MOVE(ObjectSet)

    template <class T>
    T* find() const {
        const auto found = byType_.find(typeid(T));
        return found == byType_.end() ? nullptr : static_cast<T*>(found->second);
    }

    /// Makes an `Implementation` and files it under `T`.
    template <class T, class Implementation = T, class... Arguments>
    Implementation& emplace(Arguments&&... arguments) {
        auto object = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        byType_[typeid(T)] = static_cast<T*>(object.get());
        inOrder_.emplace_back(typeid(T), object);
        return *object;
    }

    void clear();

private:
    std::unordered_map<std::type_index, void*> byType_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> inOrder_;
};

/// The home of all singletons. Scopes nest: a test keeps its clock in an outer one while it stops and
/// starts the application in an inner one. Main thread only.
class Scope {
public:
    Scope();
    ~Scope();
    Q_DISABLE_COPY_MOVE(Scope)

    /// Sets the implementation of an interface, or a service that needs arguments.
    template <class T, class Implementation = T, class... Arguments>
    Implementation& provide(Arguments&&... arguments) {
        return services_.emplace<T, Implementation>(std::forward<Arguments>(arguments)...);
    }

    template <class T>
    static T* find() {
        for (const Scope* scope = innermost_; scope; scope = scope->outer_) {
            if (T* service = scope->services_.find<T>())
                return service;
        }
        return nullptr;
    }

    /// The service of that type; one that needs no arguments is made on first use.
    template <class T>
    static T& get() {
        if (T* service = find<T>())
            return *service;
        if constexpr (std::is_default_constructible_v<T>) {
            if (innermost_)
                return innermost_->provide<T>();
        }
        qFatal("Nothing provides %s", typeid(T).name());
    }

private:
    static Scope* innermost_;
    Scope* outer_;
    ObjectSet services_;
};

/// Gives a class its `shared()` instance, which lives in the current scope.
template <class T>
class Service {
public:
    static T& shared() { return Scope::get<T>(); }
};

}  // namespace rovane
