#pragma once

#include <iterator>

namespace engine {

/// Erases the entries of a map of `Ref`s that nobody else holds. Returns whether there were any.
template <class Map>
bool dropUnused(Map& cache) {
    const auto before = cache.size();
    for (auto entry = cache.begin(); entry != cache.end();) {
        entry = entry->second->referenceCount() == 1 ? cache.erase(entry) : std::next(entry);
    }
    return cache.size() != before;
}

}  // namespace engine
