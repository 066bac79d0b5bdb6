/*
 * Builds the sky's geometry once, as two half spheres and a cloud of points, and draws it with
 * whatever sky material is passed in. The halves are separate meshes so that each can have its own
 * shader pass.
 */
#include "engine/render/frame/SkyDome.h"

#include "engine/math/Random.h"
#include "engine/render/gl/Device.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Shader.h"

namespace vantoro {
namespace {

/// Through rings at these degrees above the horizon.
MeshData Dome(std::initializer_list<float> rings) {
    constexpr int kAround = 64;
    MeshData data{.subMeshes = {{}}};
    for (const float elevation : rings)
        for (int i = 0; i < kAround; ++i)
            data.vertices.push_back(Quat::Euler({-elevation, 360.f * static_cast<float>(i) / kAround, 0}) *
                                    kForward);
    // Joins each ring to the next one in the list. The vertex b is the neighbour of a on the same
    // ring, wrapping at its end: a = 127 gives 127 - 63 + 0 = 64, the start of the second ring.
    for (int a = 0; a + kAround < static_cast<int>(data.vertices.size()); ++a) {
        const int b = a - a % kAround + (a + 1) % kAround;
        data.subMeshes[0].insert(data.subMeshes[0].end(), {a, a + kAround, b, b, a + kAround, b + kAround});
    }
    return data;
}

MeshData Stars() {
    constexpr int kCount = 2200;
    // A fixed seed gives the same stars at each start.
    Random random(1);
    MeshData data;
    for (int i = 0; i < kCount; ++i) {
        data.vertices.push_back(random.OnUnitSphere());
        data.uvs[0].push_back({random.Value(), random.Value(), random.Value(), random.Value()});
    }
    return data;
}

}  // namespace

SkyDome::SkyDome()
    : above(Mesh::Create(Dome({0, 12, 28, 48, 70, 90}))),
      below(Mesh::Create(Dome({-90, -72, -55, -40, -26, -12, 0}))),
      stars(Mesh::Create(Stars())) {}

void SkyDome::Draw(const Material& sky) {
    for (int pass = 0; Mesh * half : {above.get(), below.get()}) {
        Device::Current().Use(sky, pass++);
        Device::Current().Draw(*half, MeshPart::All);
    }
}

void SkyDome::DrawStars(const Material& sky) {
    if (!sky.shader->HasStarPass()) return;
    Device::Current().Use(sky, Shader::kStarPass);
    Device::Current().Draw(*stars, MeshPart::Points);
}

}  // namespace vantoro
