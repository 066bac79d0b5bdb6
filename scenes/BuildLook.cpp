/*
 * Builds what the player sees the game through: materials, themes with their lights and reflection
 * probe, and the image effects on the main camera. BuildLook runs the steps, and GCtrl carries the
 * results between them. The shared materials go into GCtrl first, because the position writer, the
 * themes and the styles take them from there. The themes come before the styles, which need the
 * finished ThemeManager. GCtrl::mainCameraTransform must be set before BuildLook is called.
 */
#include <filesystem>

#include "core/GCtrl.h"
#include "core/Layers.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Data.h"
#include "engine/render/Light.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Shader.h"
#include "presentation/effects/ChromaticAberration.h"
#include "presentation/effects/DisableFrustrumCulling.h"
#include "presentation/effects/DummyPostProcessingEffect.h"
#include "presentation/effects/FastMobileBloom.h"
#include "presentation/effects/SmokeCameraScript.h"
#include "presentation/effects/SmokeImageEffect.h"
#include "presentation/effects/WidenFrustrumCulling.h"
#include "presentation/styles/CameraEffectsScript.h"
#include "presentation/styles/Contour3.h"
#include "presentation/themes/ThemeManager.h"
#include "presentation/utility/shaders/SetShaderGlobalColor.h"
#include "presentation/utility/shaders/SetShaderValuesFromDirectionalLight.h"
#include "presentation/utility/shaders/SetShaderVariableScript.h"
#include "scenes/MainScene.h"
#include "scenes/look/LookData.h"

namespace vantoro {
namespace {

// Switches the component off before handing it back, so a caller fills in its shader or camera
// while it is disabled.
template <class T>
T& AddDisabled(SceneObject& object) {
    T& component = object.Add<T>();
    component.SetEnabled(false);
    return component;
}

/// Also those that only a run will use: their shaders are then compiled during the loader's fade.
void LoadEveryMaterial() {
    // The stem drops folder and extension, so a file called sky with some extension is loaded as
    // "sky", the same name that HandOverMaterials asks for.
    for (const std::filesystem::path file : Assets::List("materials")) Material::Load(file.stem());
}

// Has to run before the writer, the themes and the styles are built, since they copy these handles
// out of GCtrl. Called later, it would leave them with whatever GCtrl held before.
void HandOverMaterials(GCtrl& game) {
    game.SkyboxMaterial = Material::Load("sky");
    game.TireSmokeMaterial = Material::Load("tire_smoke");
    game.AvoidPointFractureMaterial = Material::Load("tile_road");
    game.AvoidPointFractureReflectiveMaterial = Material::Load("tile_reflective");
    game.AvoidPointFractureGlowingMaterial = Material::Load("tile_glowing");
}

// The material goes in with push_back, which adds to what the array already holds, so calling this
// twice for one game would list it twice.
void AddVehiclePositionWriter(GCtrl& game) {
    auto& writer = game.GetObject().GetOrAdd<SetShaderVariableScript>();
    writer.VariableName = "_AvoidPoint";
    writer.SetVehiclePositionTransform = true;
    writer.transformTarget = game.mainCameraTransform;
    // The other tile materials fall back on this one.
    writer.materialArray.push_back(game.AvoidPointFractureMaterial);
}

// The name serves twice: "main" is the key of the Euler angles and also gives the object name
// "main light". A name used in AddLights therefore needs an entry of the same spelling under
// lightAngles in themes.json.
Light& AddLight(SceneObject& parent, const std::string& name, const Data& angles) {
    SceneObject& object = parent.AddChild(name + " light");
    object.transform.SetLocalRotation(Quat::Euler(angles[name].As<Vec3>()));
    return object.Add<Light>();
}

void AddLights(ThemeManager& themes, const Data& data) {
    SceneObject& object = themes.GetObject();
    themes.LightDefault = AddLight(object, "main", data["lightAngles"]);
    themes.Light1 = AddLight(object, "left", data["lightAngles"]);
    themes.Light2 = AddLight(object, "right", data["lightAngles"]);
    themes.Light3 = AddLight(object, "below", data["lightAngles"]);

    // The glint values are taken from the main light, so this component sits on that light's own
    // object, while the ambient colour goes on the parent that the four lights share.
    auto& glint = themes.LightDefault->GetObject().Add<SetShaderValuesFromDirectionalLight>();
    glint.LightColorManualName = "_LightColorManual";
    glint.LightDirectionManualName = "_LightDirectionManual";
    glint.LightAttenuationManualName = "_LightAttenuationManual";

    auto& ambient = object.Add<SetShaderGlobalColor>();
    ambient.ColorName = "_AmbientColor";
    ambient.color = data["ambient"].As<Color>();
    ambient.SetOnStartAndDisable = true;
}

// The plain and reflective tile materials and the sky come from GCtrl, so the themes work on the
// materials that the rest of the game was given. The decorative ones are loaded by name here,
// because GCtrl has no handle for them.
ThemeManager& BuildThemes(GCtrl& game) {
    const Data data = Data::Load("themes.json");
    auto& themes = SceneObject::Create("Themes").Add<ThemeManager>();
    ReadThemes(data, themes);
    AddLights(themes, data);
    themes.terrainMaterial = game.AvoidPointFractureMaterial;
    themes.terrainMaterialReflective = game.AvoidPointFractureReflectiveMaterial;
    themes.terrainMaterialDecorative = Material::Load("tile_decorative");
    themes.terrainMaterialDecorativeGlowing = Material::Load("tile_decorative_glowing");
    themes.terrainMaterialDecorativeReflective = Material::Load("tile_decorative_reflective");
    themes.SkyboxMaterial = game.SkyboxMaterial;
    themes.VehicleMaterials = {Material::Load("vehicle_paint"), Material::Load("vehicle_glass")};
    themes.UpdateRenderProbeWhileChangingTheme = true;

    // The main light doubles as the shadow light, so this has to follow AddLights, which fills
    // LightDefault.
    game.shadowLight = themes.LightDefault;
    game.reflectionProbe = themes.GetObject().Add<ReflectionProbe>();
    return themes;
}

/// In the order they run. The record switches them on.
void AddImageEffects(CameraEffectsScript& effects, Camera& camera) {
    // Moving one of the calls below changes the order of the effects: smoke is composited first
    // and chromatic aberration comes last, after contour and bloom.
    SceneObject& object = camera.GetObject();
    // CameraEffectsScript gets no handle to this effect, unlike the four after it, so code that
    // wants it has to look on the camera's object.
    AddDisabled<SmokeImageEffect>(object).shader = Shader::Load("light_composite");
    effects.dummyPostProcessingEffect = AddDisabled<DummyPostProcessingEffect>(object);

    effects.contour = AddDisabled<Contour3>(object);
    effects.contour->cam = camera;
    effects.contour->_shader = Shader::Load("contour");

    effects.fastMobileBloom = AddDisabled<FastMobileBloom>(object);

    effects.chromaticAberration = AddDisabled<ChromaticAberration>(object);
    effects.chromaticAberration->material = Material::Create(Shader::Load("chromatic_aberration"));
}

// The effects are added before ReadStyles is called, so the styles are read into a script whose
// effect handles are already filled.
void BuildStyles(GCtrl& game, Camera& camera, ThemeManager& themes) {
    auto& effects = camera.GetObject().Add<CameraEffectsScript>();
    AddImageEffects(effects, camera);
    ReadStyles(Data::Load("styles.json"), effects);
    effects.themeManager = themes;
    effects.SkyboxMaterial = game.SkyboxMaterial;
    effects.TireSmokeMaterial = game.TireSmokeMaterial;
    effects.VehicleShadowMaterial = Material::Load("vehicle_shadow");
    effects.glowMaterials = {game.AvoidPointFractureGlowingMaterial, game.AvoidPointFractureMaterial};
    game.cameraEffectsScript = effects;
}

/// All off until a debug switch asks for them.
void AddDevelopmentTools(GCtrl& game, Camera& camera) {
    AddDisabled<WidenFrustrumCulling>(camera.GetObject());
    AddDisabled<DisableFrustrumCulling>(camera.GetObject());
    game.smokeCameraTransform = camera.GetObject().AddChild("Smoke camera", false);
    auto& smoke = game.smokeCameraTransform->Add<SmokeCameraScript>();
    smoke.mainCamera = camera;
    // Shifting turns the layer's index into a mask with one bit set: an index of 3 would give 8.
    smoke.lightLayer = 1u << Layers::kSmoke;
    smoke.rtSizeMultiplier = 0.5f;
}

}  // namespace

void BuildLook(GCtrl& game) {
    LoadEveryMaterial();
    HandOverMaterials(game);
    AddVehiclePositionWriter(game);
    // The camera's object must exist by now, but it may come without a Camera component, which is
    // then added.
    Camera& camera = game.mainCameraTransform->GetOrAdd<Camera>();
    camera.sky = game.SkyboxMaterial;
    // The inner call is evaluated first, so the themes, the shadow light and the probe are in
    // place before the first camera effect is added.
    BuildStyles(game, camera, BuildThemes(game));
    AddDevelopmentTools(game, camera);
}

}  // namespace vantoro
