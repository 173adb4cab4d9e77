#pragma once

#include "engine/rx/ReactiveCollection.h"

namespace ContainerUtil {

// The index of the first item, from index 0, for which predicate is true; -1 when there is none.
template <class T, class Predicate>
[[nodiscard]] int FindIndex(const Engine::Rx::ReactiveCollection<T>& collection, Predicate predicate) {
    for (int i = 0; i < collection.Count(); ++i)
        if (predicate(collection[i])) return i;
    return -1;
}

}  // namespace ContainerUtil
