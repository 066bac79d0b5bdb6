/*
 * Tests three small presentation helpers on objects built by hand: a mesh and material swap by
 * distance, a writer of light values for shaders, and a function that gives triangles flat
 * normals.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "presentation/utility/RandomizeNormalsScript.h"
#include "presentation/utility/SimpleFractureSwapScript.h"
#include "presentation/utility/shaders/SetShaderValuesFromDirectionalLight.h"
#include "tests/support/GameFixture.h"

namespace vantoro {
namespace {

using Utility = GameFixture;

TEST_F(Utility, SwapsToThePlainLookOnlyStrictlyWithinTheDistance) {
    Launch();
    SceneObject& object = SceneObject::Create("Prop");
    const auto& renderer = object.AddChild("Mesh").Add<MeshRenderer>();
    auto& swap = object.Add<SimpleFractureSwapScript>();
    swap.SimpleMesh = Mesh::Create();
    swap.FracturedMesh = Mesh::Create();
    swap.FollowTransform = SceneObject::Create("Target");
    swap.SwapDistance = 10;
    // The target is left where it was created, at the origin, so z is the distance. The limit
    // itself, 10, already counts as outside.
    for (const auto& [z, plain] : {std::pair{9.9f, true}, {10.f, false}}) {
        object.transform.SetPosition({0, 0, z});
        RunFrames();
        EXPECT_EQ(renderer.mesh, plain ? swap.SimpleMesh : swap.FracturedMesh);
        EXPECT_EQ(renderer.material, Material::Load(plain ? "tile_simple" : "tile_road"));
    }
}

TEST_F(Utility, WritesALightIntoGlobalValuesOnceWhenAskedTo) {
    SceneObject& object = SceneObject::Create("Light");
    auto& light = object.Add<Light>();
    auto& writer = object.Add<SetShaderValuesFromDirectionalLight>();
    writer.LightDirectionManualName = "towards";
    writer.LightAttenuationManualName = "strength";
    writer.SetOnStartAndDisable = true;
    light.intensity = 2;
    RunFrames();
    // The writer must have run once and then stopped, so this later intensity must not show and
    // the global value stays 2.
    light.intensity = 3;
    RunFrames();
    EXPECT_EQ(GlobalValues().GetFloat("strength"), 2);
    EXPECT_EQ(GlobalValues().GetVector("towards").Xyz(), -kForward);
}

TEST(RandomizeNormals, GivesEachTriangleOneOfTheMeshsNormals) {
    MeshData mesh{.subMeshes = {{0, 1, 2}, {3, 4, 5}}};
    // The six normals all differ, so finding a result exactly once proves that it was taken over
    // unchanged, not averaged.
    mesh.vertices = mesh.normals = {kRight, kUp, kForward, -kRight, -kUp, -kForward};
    const MeshData faceted = RandomizeNormalsScript::RandomizeNormals(mesh);
    EXPECT_EQ(faceted.subMeshes, (std::vector<std::vector<int>>{{0, 1, 2, 3, 4, 5}}));
    for (int corner = 0; corner < 6; ++corner) {
        // Integer division leads back to the first corner of the triangle: corner 5 gives 5 / 3 *
        // 3 = 3.
        EXPECT_EQ(faceted.normals[corner], faceted.normals[corner / 3 * 3]);
        EXPECT_EQ(std::ranges::count(mesh.normals, faceted.normals[corner]), 1);
    }
}

}  // namespace
}  // namespace vantoro
