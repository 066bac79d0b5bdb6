#include "engine/render/frame/SkyDome.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Device.h"

namespace vantoro {
namespace {

MeshData Dome() {
    // Degrees above the horizon: closest where a sky has its detail.
    constexpr float kRings[] = {-90, -55, -30, -12, 0, 10, 22, 36, 52, 70, 90};
    constexpr int kAround = 64;
    MeshData data{.subMeshes = {{}}};
    for (const float elevation : kRings)
        for (int i = 0; i < kAround; ++i)
            data.vertices.push_back(Quat::Euler({-elevation, 360.f * static_cast<float>(i) / kAround, 0}) *
                                    kForward);
    for (int a = 0; a + kAround < static_cast<int>(data.vertices.size()); ++a) {
        const int b = a - a % kAround + (a + 1) % kAround;
        data.subMeshes[0].insert(data.subMeshes[0].end(), {a, a + kAround, b, b, a + kAround, b + kAround});
    }
    return data;
}

MeshData Stars() {
    constexpr int kCount = 2200;
    Random random(1);
    MeshData data;
    for (int i = 0; i < kCount; ++i) {
        data.vertices.push_back(random.OnUnitSphere());
        data.uvs[0].push_back({random.Value(), random.Value(), random.Value(), random.Value()});
    }
    return data;
}

}  // namespace

SkyDome::SkyDome() : dome(Mesh::Create(Dome())), stars(Mesh::Create(Stars())) {}

void SkyDome::Draw(const Material& sky) {
    Device::Current().Use(sky);
    Device::Current().Draw(*dome, MeshPart::All);
}

void SkyDome::DrawStars(const Material& sky) {
    if (!sky.shader->HasStarPass()) return;
    Device::Current().Use(sky, Shader::kStarPass);
    Device::Current().Draw(*stars, MeshPart::Points);
}

}  // namespace vantoro
