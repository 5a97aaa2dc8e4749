#pragma once

namespace rovane::MPRoomPaging {

/// The room above the current one in a list of `count`: the first room's is the last.
constexpr int previousIndex(int index, int count) {
    return index >= 1 ? index - 1 : index + count - 1;
}

/// The room below the current one: the last room's is the first.
constexpr int nextIndex(int index, int count) {
    return index + 1 < count ? index + 1 : (index + 1) % count;
}

}  // namespace rovane::MPRoomPaging
