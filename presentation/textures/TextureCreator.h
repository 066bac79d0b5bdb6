#pragma once

#include <memory>

#include "engine/assets/Image.h"
#include "engine/math/Gradient.h"
#include "engine/math/Mat4.h"
#include "engine/scene/Component.h"
#include "presentation/textures/noise/Noise.h"

namespace vantoro {

class Texture;

/// Shows on its own renderer the slice of noise that its object's unit quad cuts through the world.
class TextureCreator : public Component {
public:
    int resolution = 256;
    float frequency = 1;
    int octaves = 1;
    float lacunarity = 2, persistence = 0.5f;
    int dimensions = 3;  ///< 1 to 3.
    NoiseMethodType type = NoiseMethodType::Value;
    Gradient coloring{{{0, kBlack}, {1, kWhite}}};
    std::shared_ptr<Texture> texture;

    void OnEnable() override { FillTexture(); }
    void OnMoved() override { moved = true; }
    void OnUpdate(float) override;

    void FillTexture();
    /// The pixels for a quad at this pose. Throws std::invalid_argument for a field that is out of range.
    Image Paint(const Mat4& quadToWorld) const;

private:
    float Sample(Vec3 point) const;

    bool moved = false;
};

}  // namespace vantoro
