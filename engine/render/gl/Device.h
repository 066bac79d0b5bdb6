#pragma once

#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/MeshBuffers.h"
#include "engine/render/resources/Material.h"

namespace vantoro {

class Program;

/// Where a mesh is drawn once.
struct Placement {
    const Mat4* matrix;
    const ValueBlock* block;
};

/// Turns materials and meshes into GL calls. It lives from the first drawn frame to the engine's end.
class Device {
public:
    Device();
    ~Device();
    static Device& Current();

    /// Puts the GL state in order after code that is not the device's has drawn.
    void TakeOver();
    /// Leaves the state as an overlay expects it.
    void HandOver();

    /// Null is the screen.
    void DrawInto(RenderTexture* target);
    /// Scales one into the other, smoothly. A null source is the window.
    void Resample(RenderTexture* source, RenderTexture& destination);
    /// Lets a software renderer's threads start on what has been drawn so far. A GPU is left to choose its
    /// moment.
    void BeginShading();
    void ClearDepth();
    void ClearColor(Color color);

    /// Sets the program, the uniforms and the render state for the draws that follow.
    void Use(const Material& material, int pass = 0);
    /// `mirrored` says that all the placements turn the mesh inside out.
    void Draw(Mesh& mesh, MeshPart part, std::span<const Placement> placements, bool mirrored = false);
    void Draw(Mesh& mesh, MeshPart part);
    /// One triangle over the whole viewport, whatever the depth.
    void Cover();
    /// Draws nothing with the material, so that the driver compiles it for the current target now and not
    /// when it first shows. `targetKind` tells targets apart. Returns false when there was nothing to do.
    bool Rehearse(const Material& material, int pass, unsigned targetKind);

    FrameStatistics statistics;

private:
    bool software = false;
    struct Instance {
        Vec4 rows[3];
        float values[ValueBlock::kCapacity];
    };

    void SendInstances(std::span<const Placement> placements);

    Program* program = nullptr;
    GlObject meshInputs{GlObject::Kind::VertexArray}, noInputs{GlObject::Kind::VertexArray};
    GlObject instanceBuffer{GlObject::Kind::Buffer};
    std::vector<Instance> instances;
    std::shared_ptr<Mesh> speck;
};

}  // namespace vantoro
