/*
 * Draws the sky into a cube map, one face at a time over many frames, and publishes it to the
 * shaders. RenderProbe only counts requests up; Advance, called once a drawn frame, works through
 * a round of faces and then marks the requests that it covers as finished.
 */
#include "engine/render/ReflectionProbe.h"

#include "engine/render/frame/SkyDome.h"
#include "engine/render/gl/Textures.h"
#include "engine/render/resources/ShaderValues.h"

namespace vantoro {
namespace {
// The sky changes slowly, so a face every few frames keeps up with it.
constexpr int kFramesPerFace = 12;
}  // namespace

int ReflectionProbe::RenderProbe() { return ++asked; }

void ReflectionProbe::Advance(SkyDome& dome, const Material& sky) {
    if (!cube || cube->Width() != resolution) {
        cube = std::make_shared<CubeTexture>(resolution);
        // A new cube is filled at once, as it is published just below and would otherwise be
        // sampled with empty faces.
        for (int face = 0; face < CubeTexture::kFaces; ++face) DrawFace(face, dome, sky);
    }
    GlobalValues().SetTexture("uReflection", cube);
    if (finished == asked) return;
    // A request made during a round waits for the next: if ticket 2 comes while the round for
    // ticket 1 runs, finished becomes 1 and another round follows.
    if (step == 0) begun = asked;
    if (step % kFramesPerFace == 0) DrawFace(step / kFramesPerFace, dome, sky);
    step = (step + 1) % (CubeTexture::kFaces * kFramesPerFace);
    if (step == 0) finished = begun;
}

void ReflectionProbe::DrawFace(int face, SkyDome& dome, const Material& sky) {
    struct Look {
        Vec3 forward, up;
    };
    // Looking straight up or down needs another up vector, since kUp would be parallel to the
    // view.
    constexpr Look kLooks[] = {{kRight, kUp},    {-kRight, kUp},  {kUp, -kForward},
                               {-kUp, kForward}, {kForward, kUp}, {-kForward, kUp}};
    // A cube map's faces are stored top row first.
    const Mat4 flip = Mat4::TRS({}, {}, {1, -1, 1});
    const Mat4 view =
        Mat4::TRS({}, Quat::LookRotation(kLooks[face].forward, kLooks[face].up).Inverse(), kOne);
    // 90 degrees at aspect 1 makes the six faces meet at their edges. This overwrites the shared
    // uViewProjection, so later drawing has to set its own.
    GlobalValues().SetMatrix("uViewProjection", flip * Mat4::Perspective(90, 1, 0.1f, 10) * view);
    cube->DrawInto(face);
    dome.Draw(sky);
}

}  // namespace vantoro
