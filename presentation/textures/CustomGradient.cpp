/*
 * Keeps colour keys sorted by time and blends between neighbours. Evaluate relies on that order
 * and on at least one key, so insertion searches for the place and removal spares the last key.
 */
#include "presentation/textures/CustomGradient.h"

#include <algorithm>
#include <stdexcept>

#include "presentation/textures/GradientTexGen.h"

namespace vantoro {

Color CustomGradient::Evaluate(float time) const {
    const int passed = KeysUpTo(time);
    // With keys at 0.2 and 0.8, time 0.5 has passed one key and falls halfway between them. Before
    // the first key or after the last, both ends are the same key.
    const ColourKey &left = keys[std::max(passed - 1, 0)], &right = keys[std::min(passed, NumKeys() - 1)];
    if (blendMode == BlendMode::Discrete) return right.Colour;
    return Lerp(left.Colour, right.Colour, InverseLerp(left.Time, right.Time, time));
}

std::shared_ptr<Texture> CustomGradient::GetTexture(int width) const {
    return GradientTexGen::Create(*this, width, 1);
}

CustomGradient::ColourKey CustomGradient::GetKey(int index) const { return keys[Checked(index)]; }

int CustomGradient::AddKey(Color colour, float time) {
    // A key with the same time as others goes after them.
    const int index = KeysUpTo(time);
    keys.insert(keys.begin() + index, {colour, time});
    return index;
}

void CustomGradient::RemoveKey(int index) {
    const auto key = keys.begin() + Checked(index);
    if (NumKeys() > 1) keys.erase(key);
}

int CustomGradient::UpdateKeyTime(int index, float time) {
    const Color colour = GetKey(index).Colour;
    // GetKey has already checked the index. The key may land elsewhere, so callers must use the
    // returned index.
    keys.erase(keys.begin() + index);
    return AddKey(colour, time);
}

void CustomGradient::UpdateKeyColour(int index, Color col) { keys[Checked(index)].Colour = col; }

int CustomGradient::Checked(int index) const {
    if (index < 0 || index >= NumKeys()) throw std::out_of_range("there is no key " + std::to_string(index));
    return index;
}

int CustomGradient::KeysUpTo(float time) const {
    return static_cast<int>(std::ranges::upper_bound(keys, time, {}, &ColourKey::Time) - keys.begin());
}

}  // namespace vantoro
