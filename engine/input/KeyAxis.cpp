/*
 * Drives an axis from held keys. The constructor turns key names into codes once, and Advance
 * polls them through Input::Held at each call.
 */
#include "engine/input/KeyAxis.h"

#include <SDL_keyboard.h>

#include <algorithm>

#include "engine/assets/Data.h"

namespace vantoro {
namespace {

std::vector<Key> ReadKeys(const Data& names) {
    std::vector<Key> keys;
    for (const Data& name : names.Items()) {
        const SDL_Scancode code = SDL_GetScancodeFromName(name.As<std::string>().c_str());
        if (code == SDL_SCANCODE_UNKNOWN) name.Fail("is not the name of a key");
        // Key's USB usage codes are also SDL's scancode numbers, so the cast needs no table.
        keys.push_back(static_cast<Key>(code));
    }
    return keys;
}

float OneIfHeld(const std::vector<Key>& keys) {
    return std::ranges::any_of(keys, [](Key key) { return Input::Held(key); }) ? 1.f : 0.f;
}

}  // namespace

KeyAxis::KeyAxis(std::string name, const Data& description)
    : name(std::move(name)),
      negative(ReadKeys(description["negative"])),
      positive(ReadKeys(description["positive"])),
      rise(description["rise"].As<float>()),
      fall(description["fall"].As<float>()) {}

void KeyAxis::Advance(float deltaTime) {
    // Keys held on both sides cancel to 0, and the value then sinks at the fall rate.
    const float target = OneIfHeld(positive) - OneIfHeld(negative);
    if (target * value < 0) value = 0;  // The opposite key answers at once.
    // With rise 4 and a tenth of a second, 0 goes to 0.4.
    value = MoveTowards(value, target, (target == 0 ? fall : rise) * deltaTime);
}

}  // namespace vantoro
