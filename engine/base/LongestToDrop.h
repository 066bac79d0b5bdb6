#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace vantoro {

/// Of the `candidates`, each with the bytes that dropping it saves, those that must go for a text of `length`
/// bytes to come to `most` at most: the longest first, and as few as that takes; all of them where even that
/// falls short.
template <class Candidate>
std::vector<Candidate> LongestToDrop(std::vector<std::pair<std::size_t, Candidate>> candidates,
                                     std::size_t length, std::size_t most) {
    std::ranges::stable_sort(candidates, std::ranges::greater(), &std::pair<std::size_t, Candidate>::first);
    std::vector<Candidate> dropped;
    for (auto& [size, candidate] : candidates) {
        if (length <= most) break;
        dropped.push_back(std::move(candidate));
        length -= std::min(length, size);
    }
    return dropped;
}

}  // namespace vantoro
