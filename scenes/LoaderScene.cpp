/*
 * Builds the scene shown while the game loads: a road with a diamond marker, a progress bar and a
 * cover for the fade. The builders place the objects and hand MainSceneLoader what it needs to
 * animate them: the marker with its two end points, the bar with its two widths, the percentage
 * and the fade image. Places and sizes come from loader.json. RegisterLoaderScene only registers
 * the step, and the building happens when the scene is run.
 */
#include "engine/Engine.h"
#include "engine/assets/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/ui/layout/Canvas.h"
#include "engine/ui/layout/CanvasScaler.h"
#include "presentation/effects/FastMobileBloom.h"
#include "presentation/styles/Contour3.h"
#include "presentation/utility/IntroSceneCameraPosition.h"
#include "presentation/utility/RotatingScript.h"
#include "presentation/utility/shaders/SetShaderVariableScript.h"
#include "scenes/MainScene.h"
#include "scenes/look/LookData.h"
#include "scenes/panels/Panels.h"
#include "track/rooms/shapes/TileShape.h"

namespace vantoro {
namespace {

// Size scales the three axes alike; left out, it is 1, and the rotation is then the default one.
SceneObject& CreateAt(const char* name, Vec3 position, Quat rotation = {}, float size = 1) {
    SceneObject& object = SceneObject::Create(name);
    object.transform.SetLocal(position, rotation, kOne * size);
    return object;
}

std::shared_ptr<Mesh> MeshOf(TrackTileType type) { return Mesh::Load(TileShape::Of(type).MeshAsset()); }

/// As in the default style, so that the shaders compiled during the fade are those that the game will use.
void AddNeonLines(Camera& camera, Color color) {
    auto& contour = camera.GetObject().Add<Contour3>();
    contour.cam = camera;
    // Lines are drawn from differences in colour alone, as the sensitivity to depth is zero.
    contour.colorSensitivity = 1;
    contour.depthSensitivity = 0;
    contour._lineColorColorBased = color.WithAlpha(0);
    contour.backgroundColor = kClear;
}

void BuildView(const Data& data) {
    SceneObject& object =
        CreateAt("Loader Camera", data["position"].As<Vec3>(), Quat::Euler(data["rotation"].As<Vec3>()));
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = data["fieldOfView"].As<float>();
    camera.sky = Material::Load("sky");
    AddNeonLines(camera, data["lineColor"].As<Color>());
    // Bloom is read from the styles.json that BuildStyles also uses, so a change there reaches the
    // loader as well.
    ReadBloom(Data::Load("styles.json"), object.Add<FastMobileBloom>());
    object.Add<IntroSceneCameraPosition>().CameraTransform = object;
    CreateAt("Loader Light", {}, Quat::Euler({50, -30, 0})).Add<Light>();
}

void BuildBackdrop(MainSceneLoader& loader, const Data& data) {
    const auto road = Material::Load("loader_road");
    const float tileSize = data["tileSize"].As<float>();
    // Subtracting one puts the first tile behind the origin. With a tile size of 10 and three
    // tiles, they stand at -10, 0 and 10 along kForward.
    for (int tile = 0; tile < data["roadTiles"].As<int>(); ++tile) {
        SceneObject& object =
            CreateAt("Loader Tile", kForward * tileSize * static_cast<float>(tile - 1), {}, tileSize);
        // The number goes into the block of this renderer, so the tiles can differ while sharing
        // one road material.
        object.Add<MeshRenderer>(MeshOf(TrackTileType::UsualTile), road)
            .block.SetFloat("_InstanceId", static_cast<float>(tile));
    }

    loader.InitialPositionTransform = CreateAt("Marker From", data["markerFrom"].As<Vec3>());
    loader.FinalPositionTransform = CreateAt("Marker To", data["markerTo"].As<Vec3>());
    // Starts at the same point as "Marker From". The end markers are separate objects, so they
    // stay put while the marker moves.
    SceneObject& marker =
        CreateAt("Marker", data["markerFrom"].As<Vec3>(), {}, data["markerSize"].As<float>());
    marker.Add<MeshRenderer>(MeshOf(TrackTileType::Diamond), Material::Load("diamond"));
    marker.Add<RotatingScript>().RotateYEulerSpeed = 160;
    auto& gatherer = marker.Add<SetShaderVariableScript>();
    gatherer.materialArray = {road};
    // The inner assignment runs first: the loader gets the marker to move, and the writer follows
    // that same object. The road material thus receives the position of the marker, under the name
    // that the game's tiles use as well.
    gatherer.transformTarget = loader.MoveObject = marker;
    gatherer.VariableName = "_AvoidPoint";
}

void BuildProgress(MainSceneLoader& loader, const Data& data) {
    SceneObject& canvas = SceneObject::Create("Loader Canvas");
    // Added first, because the logo is built into this rect further down.
    canvas.Add<UiRect>();
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();

    BuildLogo(*canvas.Get<UiRect>()).Place({0.5f, 0.79f}).pivot = Anchor::kCentre;

    // x is the width of the bar at the start and y its width when full. The groove is y wide, so a
    // full bar covers it exactly.
    const Vec2 widths = data["barWidths"].As<Vec2>();
    loader.minWidth = widths.x;
    loader.maxWidth = widths.y;
    UiRect& groove = Widgets::Fill(canvas, "Groove", Palette::kLine)
                         .Rect()
                         .Place(Anchor::kBottom, {0, 80})
                         .Sized(widths.y, 8);
    UiImage& bar = Widgets::Fill(groove, "Bar", kWhite);
    bar.shape = {.fill = Palette::kAccent, .glow = Palette::kAccent.WithAlpha(0.6f), .glowWidth = 14};
    // Anchored to the left, so the bar grows to the right as its width goes from minWidth to
    // maxWidth.
    loader.progressBarRT = bar.Rect().Place(Anchor::kLeft).Sized(widths.x, 8);
    loader.progressText = Widgets::Readout(canvas, "Percent", 40);
    loader.progressText->Rect().Place(Anchor::kBottom, {0, 104}).Sized(widths.y, 50);

    // Added last, to lie over the logo and the bar, and stretched over the canvas. It starts with
    // zero alpha and hides nothing until its alpha is raised.
    loader.imageFade = Widgets::Fill(canvas, "Fade", Palette::kNight.WithAlpha(0));
    loader.imageFade->Rect().Stretch();
}

void BuildLoaderScene() {
    Engine::Current().targetFrameRate = 60;
    const Data data = Data::Load("loader.json");
    // The loader exists before the backdrop and the progress bar, since both write their handles
    // into it.
    auto& loader = SceneObject::Create("Loader").Add<MainSceneLoader>();
    BuildView(data["camera"]);
    BuildBackdrop(loader, data);
    BuildProgress(loader, data);
}

}  // namespace

void RegisterLoaderScene() {
    // The scene consists of a single step, so it is built in one go.
    Scenes::Register(kLoaderSceneName, [] { return SceneSteps{BuildLoaderScene}; });
}

}  // namespace vantoro
