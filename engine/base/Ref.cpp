#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace vantoro {
namespace {

/// One counter for each living object. A counter goes up when its object dies and is then used again,
/// so an old Lifeline still points at valid memory but no longer matches.
struct Counters {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
};

Counters& TheCounters() {
    static Counters counters;
    return counters;
}

}  // namespace

Object::Object() {
    Counters& counters = TheCounters();
    if (counters.free.empty()) counters.free.push_back(&counters.all.emplace_back());
    lifeline.slot = counters.free.back();
    lifeline.generation = *lifeline.slot;
    counters.free.pop_back();
}

void Object::Expire() {
    if (!lifeline.Alive()) return;
    ++*lifeline.slot;
    TheCounters().free.push_back(lifeline.slot);
}

void ThrowDeadReference() {
    throw std::logic_error("Used a reference that is unset or whose object was destroyed");
}

}  // namespace vantoro
