#pragma once

#include <optional>

#include "engine/render/resources/ShaderValues.h"

namespace vantoro {

class Shader;

// A material's render state lies in its integer properties "_BlendSrc", "_BlendDst", "_ZTest", "_ZWrite"
// and "_Culling". Without them it is opaque, writes depth and culls back faces.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    SourceAlpha = 5,
    OneMinusSourceColor = 6,
    OneMinusSourceAlpha = 10
};
enum class DepthTest { LessOrEqual = 4, Always = 8 };
enum class Culling { Off = 0, Back = 2 };

/// For a shader that takes meshes apart by their distance from a point, the properties that tell how.
/// The renderer skips what lies beyond `far`, and the inner faces of what lies within `near`.
struct Scatter {
    int point = 0, near = 0, far = 0;
    int reach = 0;  ///< The farthest that a piece moves.
};

/// A shader with values for it, shared by everything that is drawn with it.
class Material : public ShaderValues {
public:
    static constexpr int kOpaqueQueue = 2000, kTransparentQueue = 3000;

    /// The one shared instance of materials/NAME.json.
    static std::shared_ptr<Material> Load(const std::string& name);
    /// A new material with no values.
    static std::shared_ptr<Material> Create(std::shared_ptr<Shader> shader);
    /// An independent copy.
    std::shared_ptr<Material> Clone() const;

    std::string name;
    std::shared_ptr<Shader> shader;
    /// Lower queues are drawn first. From kTransparentQueue on, after the sky and from far to near.
    int renderQueue = kOpaqueQueue;
    bool rehearsed = true;  ///< Whether its shader is compiled before it is first seen.
    /// Says what kind of surface it is: "Transparent" casts no shadow and takes no projection.
    std::string renderType = "Opaque";
    std::optional<Scatter> scatter;
};

}  // namespace vantoro
