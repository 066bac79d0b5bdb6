#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"

namespace vantoro {

/// Gives the same numbers from the same seed on every machine.
/// Whatever is only seen or heard keeps a generator of its own, so that it cannot change a run.
class Random {
public:
    explicit Random(std::int64_t seed = 0) { Seed(seed); }

    /// The generator that the game's rules share.
    static Random& Shared();
    /// A seed for a new generator: unpredictable, unless SupplySeeds was called.
    static std::int64_t FreshSeed();
    /// Makes Shared and FreshSeed repeatable.
    static void SupplySeeds(std::int64_t seed);

    void Seed(std::int64_t seed);
    std::uint32_t Next();
    /// 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `high` excluded; an empty range gives `low`.
    int Range(int low, int high);
    Vec3 OnUnitSphere();

private:
    std::uint64_t state = 0;
};

/// Draws integer keys in proportion to their weights, from a generator of its own.
class WeightedSelector {
public:
    void Add(int key, int weight);
    /// With replacement. Throws when no key has any weight.
    int Draw();

private:
    struct Entry {
        int key, weightSoFar;
    };
    std::vector<Entry> entries;
    Random random{Random::FreshSeed()};
};

}  // namespace vantoro
