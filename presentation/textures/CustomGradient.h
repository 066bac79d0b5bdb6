#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace vantoro {

class Texture;

/// Colours at times, for baking into textures. It always has a key. An index that names none throws
/// std::out_of_range.
class CustomGradient {
public:
    enum class BlendMode {
        Linear,
        Discrete,  ///< A key's colour fills the stretch before it.
    };
    struct ColourKey {
        Color Colour;
        float Time = 0;
    };

    BlendMode blendMode = BlendMode::Linear;
    bool randomizeColour = false;  ///< Only stored.

    Color Evaluate(float time) const;
    /// One pixel high.
    std::shared_ptr<Texture> GetTexture(int width) const;

    int NumKeys() const { return static_cast<int>(keys.size()); }
    ColourKey GetKey(int index) const;
    /// Goes after the keys of the same time. Returns its index.
    int AddKey(Color colour, float time);
    /// The only key stays.
    void RemoveKey(int index);
    /// Returns its new index.
    int UpdateKeyTime(int index, float time);
    void UpdateKeyColour(int index, Color col);

private:
    int Checked(int index) const;
    int KeysUpTo(float time) const;

    std::vector<ColourKey> keys{{kWhite, 0}, {kBlack, 1}};  // In order of time.
};

struct CustomGradientSO {
    CustomGradient customGradient;
};

}  // namespace vantoro
