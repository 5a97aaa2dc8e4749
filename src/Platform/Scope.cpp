#include "Platform/Scope.h"

#include <utility>

namespace rovane {

void ObjectSet::clear() {
    // One at a time, because a destructor may still use an older object.
    while (!inOrder_.empty()) {
        auto [type, object] = std::move(inOrder_.back());
        inOrder_.pop_back();
        object.reset();
        byType_.erase(type);
    }
}

Scope* Scope::innermost_ = nullptr;

Scope::Scope() : outer_(std::exchange(innermost_, this)) {}

Scope::~Scope() {
    services_.clear();
    innermost_ = outer_;
}

}  // namespace rovane
