#pragma once

#include <functional>
#include <iterator>
#include <utility>

namespace rovane {

using Action = std::function<void()>;

/// A container's size, as the int that rows and indexes are counted in.
template <class Container>
int countOf(const Container& container) {
    return static_cast<int>(std::size(container));
}

/// Calls an optional callback through a copy, so that the callback may replace or destroy its holder.
template <class Signature, class... Arguments>
void callIfSet(std::function<Signature> callback, Arguments&&... arguments) {
    if (callback)
        callback(std::forward<Arguments>(arguments)...);
}

}  // namespace rovane
