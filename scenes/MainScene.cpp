/*
 * Registers the recipe for the main scene and splits its construction into two steps for the
 * loader. The first step creates the game controller and hands it to the builders of the cameras,
 * look, sound, track and vehicles; the second hands the same controller to the interface builders
 * and closes with Finish. Both steps reach the controller through one shared reference, so the
 * second can run only after the first has filled it.
 */
#include "scenes/MainScene.h"

#include <climits>

#include "core/GCtrl.h"
#include "engine/assets/Data.h"
#include "presentation/camera/CameraRigController.h"
#include "presentation/utility/shaders/SetShaderVariableScript.h"

namespace vantoro {
namespace {

std::vector<DistanceMultiplier> ReadMultipliers(const Data& table) {
    std::vector<DistanceMultiplier> entries;
    for (const Vec2 entry : table.As<std::vector<Vec2>>()) entries.push_back({entry.x, entry.y});
    return entries;
}

GCtrl& AddGameController(BuildFlavor flavor) {
    auto& game = SceneObject::Create("Game Controller").Add<GCtrl>();
    game.ispc = !flavor.phone;
    game.isSteam = flavor.store;

    const Data data = Data::Load("difficulty.json");
    game.difficultyCurvesSO = DifficultyCurvesSO::From(data);
    game.TimeDifficultyCurve = data["TimeDifficultyCurve"].As<Curve>();
    game.DownForceMultiplierBasedOnRotationCurve =
        data["DownForceMultiplierBasedOnRotationCurve"].As<Curve>();
    game.DiamondDistanceBasedMultiplierEnduranceArray =
        ReadMultipliers(data["DiamondDistanceBasedMultiplierEnduranceArray"]);
    game.DiamondDistanceBasedMultiplierZenArray =
        ReadMultipliers(data["DiamondDistanceBasedMultiplierZenArray"]);
    return game;
}

// Has the signature of the builders so that it can close their list. It reads cameraRigController,
// which an earlier builder must have set.
void Finish(GCtrl& game) {
    game.cameraRigController->CameraSetShaderVariableScript = game.GetObject().Get<SetShaderVariableScript>();
    // Created last, so that its start-up finds everything else ready.
    game.GetObject().SetSiblingIndex(INT_MAX);
}

SceneSteps DescribeMainScene(BuildFlavor flavor) {
    // The lambdas copy this pointer and not the reference behind it, so what the first step
    // assigns is seen by the second, long after this function has returned.
    const auto game = std::make_shared<Ref<GCtrl>>();
    // Each step takes a frame of the loader, so the quick areas share theirs.
    const auto world = [=] {
        *game = AddGameController(flavor);
        for (const auto build : {BuildCameras, BuildLook, BuildSound, BuildTrack, BuildVehicles})
            build(**game);
    };
    const auto interface = [=] {
        for (const auto build : {BuildCanvas, BuildScreens, BuildSettings, BuildServices, Finish})
            build(**game);
    };
    return {world, interface};
}

}  // namespace

void RegisterMainScene(BuildFlavor flavor) {
    Scenes::Register(kMainSceneName, [flavor] { return DescribeMainScene(flavor); });
}

}  // namespace vantoro
