/*
 * Draws small scenes, mostly of one square mesh, into a 64-pixel offscreen window and compares
 * pixels and draw statistics with values worked out by hand. A test places objects through Show,
 * changes a material, mesh or camera, then takes a screenshot or runs frames and reads the
 * counters. The objects share the fixture's mesh, so one edit reaches them all.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/Creases.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/Shader.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

constexpr int kSide = 64, kMiddle = kSide / 2;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// _Dim is a vertex attribute and not a uniform, so squares in one draw call can differ in it while
// sharing _Color. Inversion comes after dimming.
constexpr char kFlatShader[] = R"(
#pragma keywords INVERTED
#include "include/mesh.glsl"
uniform vec4 _Color;
VARYING float vDim;
#ifdef VERTEX
layout(location = 8) in float _Dim;
void main() { vDim = _Dim; gl_Position = ToClip(ToWorld(aPosition)); }
#else
void main() {
    outColor = vec4(_Color.rgb * (1.0 - vDim), _Color.a);
#ifdef INVERTED
    outColor.rgb = 1.0 - outColor.rgb;
#endif
}
#endif
)";

/// Two units across, facing -z.
MeshData Square() {
    // Seen from -z the corners run clockwise, which makes that side the front. Both triangles
    // share the diagonal from corner 0 to corner 2.
    MeshData data{.vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                  .subMeshes = {{0, 1, 2, 0, 2, 3}}};
    data.RecalculateNormals();
    return data;
}

/// The camera looks along +z from the origin; at z = 4 a unit is 8 pixels.
class Render : public EngineFixture {
protected:
    Render() { Start(); }

    // The shader and mesh are initialised before the constructor body gets here and survive later
    // calls; the camera is made anew each time.
    void Start() {
        Restart({.video = Video::Offscreen, .width = kSide, .height = kSide});
        camera = SceneObject::Create("Camera").Add<Camera>();
        camera->fieldOfView = 90;
    }

    std::shared_ptr<Material> Flat(Color color) {
        auto material = Material::Create(flat);
        material->SetColor("_Color", color);
        return material;
    }

    MeshRenderer& Show(std::shared_ptr<Material> material, Vec3 position, Vec3 angles = {},
                       Vec3 scale = kOne) {
        SceneObject& object = SceneObject::Create("Square");
        object.transform.SetLocal(position, Quat::Euler(angles), scale);
        return object.Add<MeshRenderer>(square, std::move(material));
    }

    // Takes a new screenshot on each call, so a change made just before it shows.
    static Color32 PixelAt(int x = kMiddle, int y = kMiddle) { return Rendering::Screenshot().At(x, y); }

    Ref<Camera> camera;
    std::shared_ptr<Shader> flat = std::make_shared<Shader>("flat", kFlatShader);
    std::shared_ptr<Mesh> square = Mesh::Create(Square());
};

MATCHER_P(Is, color, "") {
    const Color32 wanted = Color32::From(color);
    *result_listener << +arg.r << " " << +arg.g << " " << +arg.b;
    return std::abs(arg.r - wanted.r) <= 2 && std::abs(arg.g - wanted.g) <= 2 &&
           std::abs(arg.b - wanted.b) <= 2;
}

TEST_F(Render, DrawsLeftHandedInTheRightColoursAtAnyResolutionAndAfterARestart) {
    for (const int side : {kSide, kSide / 2}) {
        Start();
        // The points sampled below stay the same at both resolutions.
        Display::SetResolution({side, side});
        camera->backgroundColor = kBlue;
        Show(Flat(kRed), {2, 0, 4});
        Show(Flat(kGreen), {0, 2, 4});
        Show(Flat(kWhite), {-2, 0, 4}, {0, 180, 0});
        Show(Flat(kWhite), {0, -2, 4}, {}, {-1, 1, 1});
        // At z = 8 a unit is 4 pixels, so this one is also centred on pixel 32 + 4 * 4 = 48,
        // behind the red square.
        Show(Flat(kWhite), {4, 0, 8});

        const Image image = Rendering::Screenshot();
        EXPECT_THAT(image.At(48, kMiddle), Is(kRed)) << "x is right, and the nearer hides the farther";
        EXPECT_THAT(image.At(kMiddle, 48), Is(kGreen)) << "y is up";
        EXPECT_THAT(image.At(16, kMiddle), Is(kBlue)) << "back faces are culled";
        EXPECT_THAT(image.At(kMiddle, 16), Is(kWhite)) << "a mirrored mesh keeps its front";
    }
}

TEST_F(Render, BatchesWhatIsInViewAndGivesEachItsOwnValues) {
    const auto white = Flat(kWhite);
    Show(white, {-2, 0, 4});
    Show(white, {2, 0, 4}).block.SetFloat("_Dim", 0.5f);
    // From here on each square must be dropped for its own reason: behind the camera, outside the
    // 4 units seen to each side, disabled, or on a masked layer. The two left share mesh and
    // material, hence one draw call with two instances.
    Show(white, {0, 0, -4});
    Show(white, {40, 0, 4});
    Show(white, {0, 2, 4}).SetEnabled(false);
    Show(white, {0, -2, 4}).GetObject().layer = 3;
    camera->cullingMask = ~(1u << 3);
    RunFrames(5);

    const Image image = Rendering::Screenshot();
    EXPECT_THAT(image.At(16, kMiddle), Is(kWhite));
    EXPECT_THAT(image.At(48, kMiddle), Is(kWhite * 0.5f));
    EXPECT_EQ(Rendering::Statistics().drawCalls, 1);
    EXPECT_EQ(Rendering::Statistics().instances, 2);
}

TEST_F(Render, TakesValuesFromTheMaterialThenItsFallbackThenTheGlobals) {
    const auto material = Material::Create(flat);
    Show(material, {0, 0, 4});
    // Each step leaves the earlier values in place, so a changed pixel proves that the newer
    // source takes precedence.
    GlobalValues().SetColor("_Color", kRed);
    EXPECT_THAT(PixelAt(), Is(kRed));
    material->fallback = Flat(kGreen);
    EXPECT_THAT(PixelAt(), Is(kGreen));
    material->SetColor("_Color", kBlue);
    EXPECT_THAT(PixelAt(), Is(kBlue));
    material->SetKeyword("INVERTED", true);
    EXPECT_THAT(PixelAt(), Is(Color{1, 1, 0}));
}

TEST_F(Render, BlendsTransparentThingsFromFarToNear) {
    // The nearer red is created first, so drawing in creation order would fail. Green over black
    // gives 0.5 green; red over that gives 0.5 red and halves the green to 0.25.
    for (const auto& [color, z] : {std::pair{kRed, 3.f}, {kGreen, 4.f}}) {
        const auto glass = Flat(color.WithAlpha(0.5f));
        glass->SetInt("_BlendSrc", 5);
        glass->SetInt("_BlendDst", 10);
        glass->renderQueue = 3000;
        Show(glass, {0, 0, z});
    }
    EXPECT_THAT(PixelAt(), Is(Color{0.5f, 0.25f, 0}));
}

TEST_F(Render, RedrawsAnEditedMesh) {
    Show(Flat(kRed), {0, 0, 4});
    for (Vec3& vertex : square->Edit().vertices) vertex.x += 100;
    EXPECT_THAT(PixelAt(), Is(kBlack));
    square->Edit() = Square();
    EXPECT_THAT(PixelAt(), Is(kRed));
}

TEST_F(Render, SkipsScatteredMeshesBeyondTheFarRadiusAndInnerFacesWithinTheNear) {
    const auto material = Flat(kRed);
    material->scatter = {PropertyId("point"), PropertyId("near"), PropertyId("far"), PropertyId("reach")};
    material->SetFloat("near", 10);
    material->SetFloat("far", 20);
    // The second triangle keeps its winding but now starts at corner 3, the only one marked in the
    // third uv set. The mark makes it an inner face: skipped at distance 5, drawn at 15, and gone
    // with the rest at 25.
    square->Edit().subMeshes = {{0, 1, 2, 3, 0, 2}};
    square->Edit().uvs[2] = {{}, {}, {}, {0, 0, 0, 1}};
    Transform& transform = Show(material, {}).GetTransform();
    RunFrames(5);
    for (const auto& [z, triangles] : {std::pair{5.f, 1}, {15.f, 2}, {25.f, 0}}) {
        transform.SetPosition({0, 0, z});
        RunFrames();
        EXPECT_EQ(Rendering::Statistics().triangles, triangles) << z;
    }
}

TEST_F(Render, MultisamplesAtEveryLevelOfTheLadder) {
    // The tilt matters: upright, the edges would lie exactly on pixel borders (24 and 40) and no
    // pixel would be partly covered at any sample count.
    Show(Flat(kWhite), {0, 0, 4}, {0, 0, 20});
    for (const int samples : {0, 2, 4, 8, 0}) {
        Rendering::SetAntialiasing(samples);
        EXPECT_EQ(Rendering::Antialiasing(), samples);
        const Image image = Rendering::Screenshot();
        const auto partly = [](Color32 pixel) { return pixel.r > 0 && pixel.r < 255; };
        EXPECT_EQ(std::ranges::any_of(image.pixels, partly), samples > 0) << samples;
    }
}

TEST_F(Render, DarkensWhatLiesInAShadowOrUnderAProjector) {
    Show(Material::Load("lit"), {0, 0, 8}, {}, kOne * 8);
    // The light shines equally along +x and +z, so the shadow of this square travels from (-4, 0,
    // 4) to (0, 0, 8), the middle of the wall. Pixel 48 sees the wall at x = 4, outside the
    // shadow, which reaches from -1 to 1.
    Show(Material::Load("lit"), {-4, 0, 4});
    auto& light = SceneObject::Create("Light").Add<Light>();
    light.GetTransform().SetRotation(Quat::Euler({0, 45, 0}));
    const int lit = PixelAt().r, beside = PixelAt(48).r;
    ASSERT_GT(lit, 100);

    light.shadows = LightShadows::Soft;
    EXPECT_LT(PixelAt().r, lit / 2);
    EXPECT_EQ(PixelAt(48).r, beside);

    auto& projector = SceneObject::Create("Projector").Add<Projector>();
    projector.material = Material::Load("vehicle_shadow");
    projector.material->SetVector("_ProjectorDir", {0, 0, 1});
    projector.GetTransform().SetPosition({4, 0, 7});
    EXPECT_LT(PixelAt(48).r, beside / 2);
}

TEST_F(Render, RunsEffectsInOrderAndTheOverlayBeforeOrAfterThem) {
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::string calls;
    struct Effect : ImageEffect {
        Effect(char name, Work work) : name(name), work(work) {}
        Work Needs() const override { return work; }
        void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) override {
            calls += destination ? name : static_cast<char>(std::toupper(name));
            // A Copy effect has to pass the picture on itself, or the red square would be lost.
            if (work == Work::Copy) Rendering::Copy(source, destination);
        }
        char name;
        Work work;
    };
    struct Interface : Overlay {
        bool BeforeImageEffects() const override { return before; }
        void DrawOverlay(PixelSize) override { calls += 'i'; }
        bool before = false;
    } interface;

    Show(Flat(kRed), {0, 0, 4});
    using enum ImageEffect::Work;
    for (const auto& [name, work] :
         {std::pair{'a', Copy}, {'b', InPlace}, {'c', Copy}, {'x', None}, {'d', InPlace}})
        camera->GetObject().Add<Effect>(name, work);
    camera->GetObject().Add<Effect>('y', Copy).SetEnabled(false);
    Rendering::SetOverlay(&interface);
    EXPECT_THAT(PixelAt(), Is(kRed));
    interface.before = true;
    EXPECT_THAT(PixelAt(), Is(kRed));
    // The last Copy effect, c, draws to the screen, and d then works in place there. The effect
    // without work and the disabled one are not called. The overlay's i moves from the end of the
    // first picture to the start of the second.
    EXPECT_EQ(calls, "abCDiiabCD") << "capitals drew to the screen";
}

TEST_F(Render, NamesTheShaderThatFails) {
    Show(Material::Create(std::make_shared<Shader>("broken", "void main() { nonsense; }")), {0, 0, 4});
    // Creating the shader and material does not throw; the error comes with the frame that first
    // needs them.
    EXPECT_THAT([&] { RunFrames(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("broken")));
}

TEST_F(Render, CompilesEveryMaterialBeforeItFirstShows) {
    std::vector<std::shared_ptr<Material>> materials;
    for (const std::string& file : Assets::List("materials")) {
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, the start of the name. For
        // "materials/lit.x" the result is "lit".
        const std::size_t from = file.rfind('/') + 1;
        const auto material = Material::Load(file.substr(from, file.rfind('.') - from));
        if (material->rehearsed && !material->shader->IsForScreen()) materials.push_back(material);
    }
    camera->drawEdges = true;
    // Allows one frame for each material and two more; after that, showing them all at once must
    // compile nothing.
    RunFrames(static_cast<int>(materials.size()) + 2);
    for (const auto& material : materials) Show(material, {0, 0, 4});
    RunFrames();
    EXPECT_EQ(Rendering::Statistics().shadersCompiled, 0);
}

TEST(Creases, LieOnlyWhereOuterFacesOfOnePieceMeetAtAnAngle) {
    MeshData fold = Square();
    EXPECT_TRUE(FindCreases(fold).empty());
    // Lifts corner 3, which bends the square along its diagonal. The ends (-1, -1, 0) and (1, 1,
    // 0) add up to zero in whichever order they come.
    fold.vertices[3].z = 2;
    const auto ends = FindCreases(fold);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].position + ends[1].position, Vec3{});
    fold.subMeshes = {{0, 1, 2, 3, 0, 2}};
    fold.uvs[2] = {{}, {}, {}, {0, 0, 0, 1}};
    EXPECT_TRUE(FindCreases(fold).empty());
}

}  // namespace
}  // namespace vantoro
