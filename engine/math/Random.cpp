/*
 * Gives repeatable random numbers from a 64-bit state, and draws keys by weight. SeedSource holds
 * a separate generator that hands out seeds, including the shared generator's own.
 */
#include "engine/math/Random.h"

#include <algorithm>
#include <random>
#include <stdexcept>

namespace vantoro {
namespace {

Random& SeedSource() {
    static Random source(std::random_device{}());
    return source;
}

}  // namespace

Random& Random::Shared() {
    static Random shared(FreshSeed());
    return shared;
}

std::int64_t Random::FreshSeed() { return SeedSource().Next(); }

void Random::SupplySeeds(std::int64_t seed) {
    // Shared must exist before the source is reseeded: created later, it would use up one of the
    // supplied seeds.
    Random& shared = Shared();
    SeedSource().Seed(seed);
    shared.Seed(FreshSeed());
}

void Random::Seed(std::int64_t seed) { state = static_cast<std::uint64_t>(seed); }

std::uint32_t Random::Next() {
    // A counter, scrambled so well that neighbouring seeds give unrelated numbers.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

// 24 bits fit a float exactly; both 0 and 1 can come up.
float Random::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales 32 random bits to the count: in Range(1, 7), a number halfway up gives 3, so 4. The
    // result stays below high.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * count >> 32));
}

Vec3 Random::OnUnitSphere() {
    // Equal slices of height cover equal areas of a sphere, so an even height gives an even
    // spread.
    const float height = Range(-1.f, 1.f), angle = Range(0.f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void WeightedSelector::Add(int key, int weight) {
    if (weight > 0) entries.push_back({key, weight + (entries.empty() ? 0 : entries.back().weightSoFar)});
}

int WeightedSelector::Draw() {
    if (entries.empty()) throw std::logic_error("There is nothing with a weight to draw");
    const int ticket = random.Range(0, entries.back().weightSoFar);
    // Weights 2 and 3 are stored as 2 and 5: tickets 0 and 1 draw the first key, 2 to 4 the
    // second.
    return std::ranges::upper_bound(entries, ticket, {}, &Entry::weightSoFar)->key;
}

}  // namespace vantoro
