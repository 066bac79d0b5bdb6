/*
 * Bakes a noise texture or a gradient strip and shows it on a square lying at the view's focus.
 * One renderer with one material serves both. Each bake checks its sizes first, then makes the
 * texture and calls Place, which moves the square and asks for it to be shown. Show applies that
 * request after both sections are laid out.
 */
#include <fmt/core.h>

#include "editor/Viewport.h"
#include "editor/panels/Fields.h"
#include "editor/panels/Panel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "presentation/textures/CustomGradient.h"
#include "presentation/textures/NoiseTextureGenerator.h"

namespace vantoro {
namespace {

using namespace Fields;

// The limit for each side of the noise and for the strip's width. At most, noise has 4096 x 4096 =
// 16,777,216 pixels.
constexpr int kLargestSide = 4096;

/// A square of two tiles lying on the ground, seen from above and below.
std::shared_ptr<Mesh> Square() {
    // The second pair of triangles repeats the first in reverse order, 0 1 2 as 2 1 0 and 0 2 3 as
    // 3 2 0. Each pair faces one way, so the square is not culled from either side.
    MeshData square{.vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}},
                    .subMeshes = {{0, 1, 2, 0, 2, 3, 2, 1, 0, 3, 2, 0}}};
    square.uvs[0] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}};
    return Mesh::Create(std::move(square));
}

/// Bakes noise and gradients, shows them on a square at the view's focus, and saves the noise.
class TexturesPanel : public Panel {
public:
    TexturesPanel(RoomDocument& document, Viewport& viewport) : Panel(document, viewport) {
        renderer.mesh = Square();
        renderer.material = Material::Load("picture");
        map.HeightMapRenderer = renderer;
        map.Width = map.Height = 128;
    }

    void Show() override {
        ShowNoise();
        ShowGradient();
        Section("Shown");
        Edit("Show", shown);
        // Applied every frame, so a bake only has to set the flag, and the checkbox and the square
        // cannot disagree for long.
        picture.SetActive(shown);
    }

private:
    void ShowNoise() {
        Section("Noise");
        Edit("Width", map.Width);
        Edit("Height", map.Height);
        Edit("Seed", map.seed);
        Edit("Tile without a seam", map.WrapOnBothAxis);
        Action("Bake noise", [&] {
            // The smaller side is held to the lower limit and the larger to the upper, which
            // covers both: 0 x 128 fails the first test and 4097 x 1 the second. Throwing here
            // leaves the previous picture as it was.
            if (std::min(map.Width, map.Height) < 1 || std::max(map.Width, map.Height) > kLargestSide)
                throw std::runtime_error(
                    fmt::format("The noise's width and height must be from 1 to {}", kLargestSide));
            map.RegenerateDataAndTexture();
            Place();
        });
        NextAction("Save noise", [&] {
            if (map.textureData.pixels.empty()) throw std::runtime_error("Bake the noise before saving it");
            map.SaveTexture();  // It logs where.
        });
    }

    void ShowGradient() {
        Section("Gradient");
        for (int index = 0; index < gradient.NumKeys(); ++index) {
            const CustomGradient::ColourKey key = gradient.GetKey(index);
            const Color32 c = Color32::From(key.Colour);
            // Two hexadecimal digits a channel, with alpha last: an opaque FF8000 reads FF8000FF.
            ImGui::Text("%.3f  %02X%02X%02X%02X", key.Time, c.r, c.g, c.b, c.a);
        }
        Edit("Time", time);
        Edit("Colour", colour, "FF8000");
        Action("Add key", [&] {
            // The leading # is optional for the user, so "FF8000" and "#FF8000" are parsed alike.
            const std::optional<Color> parsed = Color::Parse(colour.starts_with('#') ? colour : '#' + colour);
            // The range is written as a negated "inside" test so that a time that is not a number
            // is refused too, since every comparison with it is false.
            if (!parsed || !(time >= 0 && time <= 1))
                throw std::runtime_error(fmt::format(
                    "A key needs a time from 0 to 1 and a colour such as FF8000, but got {} and {}", time,
                    colour));
            gradient.AddKey(*parsed, time);
        });
        NextAction("Remove the last key", [&] { gradient.RemoveKey(gradient.NumKeys() - 1); });
        // A checkbox needs a bool, so the mode is translated to one and written back only when the
        // box changes.
        bool discrete = gradient.blendMode == CustomGradient::BlendMode::Discrete;
        if (Edit("Bands", discrete))
            gradient.blendMode =
                discrete ? CustomGradient::BlendMode::Discrete : CustomGradient::BlendMode::Linear;
        Edit("Strip width", stripWidth);
        Action("Bake gradient", [&] {
            // One column would divide by zero.
            if (stripWidth < 2 || stripWidth > kLargestSide)
                throw std::runtime_error(fmt::format("The strip's width must be from 2 to {}", kLargestSide));
            renderer.material->SetTexture("_MainTex", gradient.GetTexture(stripWidth));
            Place();
        });
    }

    // The square is raised by 0.02 so that it does not flicker against a surface at the same
    // height as the focus.
    void Place() {
        picture.transform.SetPosition(viewport.focus + kUp * 0.02f);
        shown = true;
    }

    // The order of these three matters: members are initialised as declared, and the renderer and
    // the generator are both added to the picture.
    SceneObject& picture = SceneObject::Create("Texture picture", false);
    MeshRenderer& renderer = picture.Add<MeshRenderer>();
    NoiseTextureGenerator& map = picture.Add<NoiseTextureGenerator>();
    CustomGradient gradient;
    float time = 0.5f;
    std::string colour = "FF0000";
    int stripWidth = 256;
    bool shown = false;
};

}  // namespace

std::unique_ptr<Panel> MakeTexturesPanel(RoomDocument& document, Viewport& viewport) {
    return std::make_unique<TexturesPanel>(document, viewport);
}

}  // namespace vantoro
