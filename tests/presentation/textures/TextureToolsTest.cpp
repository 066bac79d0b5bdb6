/*
 * Covers the tools that make pictures: noise functions, height maps, gradients, and components
 * that paint a texture onto a renderer. The noise and gradient tests compare values worked out by
 * hand. The saving tests write real PNG files into the fixture's data folder, then inspect the
 * folder for exact names, contents and leftovers. One of them kills child processes in the middle
 * of a save to see what stays on disk, and the rendering tests look at the material or at a
 * screenshot.
 */
#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/Mesh.h"
#include "presentation/textures/GradientTexGen.h"
#include "presentation/textures/NoiseTextureGenerator.h"
#include "presentation/textures/TextureCreator.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SystemCallFaults.h"

namespace vantoro {
namespace {

constexpr Color kRed{1, 0, 0, 1};

TEST(Noise, IsContinuousAndWithinItsRange) {
    Random random(1);
    for (int type : {0, 1})
        for (int dimensions : {1, 2, 3})
            for (int i = 0; i < 2000; ++i) {
                // The first index picks the kind of noise and the second the number of dimensions,
                // counted from 0.
                const NoiseMethod method = Noise::methods[type][dimensions - 1];
                const Vec3 point = random.OnUnitSphere() * 300;
                // Kind 0 stays between 0 and 1, and kind 1 between -1 and 1, so the negated kind
                // is the lower limit.
                ASSERT_THAT(method(point, 1), testing::AllOf(testing::Ge(-type), testing::Le(1)));
                // A small step along all three axes may change the value only a little. A mistake
                // in joining neighbouring lattice cells would show as a jump.
                ASSERT_NEAR(method(point, 1), method(point + kOne * 0.02f, 1), 0.2);
            }
    // 0.25 at frequency 2 is the point 0.5, halfway between the lattice values 151 and 160.
    EXPECT_FLOAT_EQ(Noise::Value1D({0.25f}, 2) * 255, (151 + 160) / 2.f);
    // A negative coordinate wraps round to a valid lattice entry and does not index before the
    // table.
    EXPECT_FLOAT_EQ(Noise::Value1D({-1}, 1) * 255, 180);
    EXPECT_FLOAT_EQ(Noise::Perlin1D({0.5f}, 1), -1);
    // The second octave has twice the frequency and half the weight, and the sum is divided by the
    // total weight: (160 + 68.5) / 1.5 is about 152.3.
    EXPECT_FLOAT_EQ(Noise::Sum(Noise::Value1D, {1}, 1, 2, 2, 0.5f) * 255, (160 + 137 / 2.f) / 1.5f);
}

/// The mean step in height from one column, or row, to the next; after the last comes the first.
float StepAfter(const NoiseTextureGenerator& map, int line, bool columns) {
    // The remainder makes the line after the last one the first, so StepAfter(map, 127, ...) on a
    // map of 128 measures the step across the border. Both directions are bounded by Width, so the
    // map has to be square.
    const auto height = [&](int across, int along) {
        return (columns ? map.Tiles[across % map.Width][along] : map.Tiles[along][across % map.Width])
            .HeightValue;
    };
    float sum = 0;
    for (int along = 0; along < map.Width; ++along)
        sum += std::abs(height(line + 1, along) - height(line, along));
    return sum / map.Width;
}

TEST(HeightMap, TilesWithoutASeamOnlyWhenWrapped) {
    for (BasisType basis : {BasisType::Value, BasisType::Gradient, BasisType::Simplex})
        for (bool wrap : {true, false}) {
            NoiseTextureGenerator map;
            map.Width = map.Height = 128;
            map.TerrainOctaves = 3;
            map.TerrainBasisType = basis;
            map.WrapOnBothAxis = wrap;
            map.RegenerateDataAndTexture();
            for (bool columns : {true, false}) {
                float steepestInside = 0;
                for (int line = 0; line < 127; ++line)
                    steepestInside = std::max(steepestInside, StepAfter(map, line, columns));
                // The step across the border may be at most 1.2 times the steepest one inside. An
                // unwrapped map has to exceed that, which proves that the measure can tell a seam
                // at all.
                EXPECT_EQ(StepAfter(map, 127, columns) < 1.2f * steepestInside, wrap) << int(basis);
            }
        }
}

TEST(HeightMap, AFlatOneIsZeroAndTwoCanShareATexture) {
    NoiseTextureGenerator map;
    // With a single tile the lowest and highest heights are equal, so stretching them to the full
    // range would divide by zero.
    map.Width = map.Height = 1;
    map.RegenerateDataAndTexture();
    EXPECT_EQ(map.Tiles[0][0].HeightValue, 0);

    map.Tiles[0][0].HeightValue = 1;
    map.SetHeightDataToTextureDataRGChannels();
    map.Tiles[0][0].HeightValue = 0.5f;
    map.SetHeightDataToTextureDataBAChannels();
    // Each height fills two channels, a coarse byte and a remainder: 1 gives 254 and 0, and 0.5
    // gives 127 and 0. The second call must leave the red and green of the first as they were.
    EXPECT_EQ(map.textureData.At(0, 0), (Color32{254, 0, 127, 0}));
}

class TextureTools : public EngineFixture {
protected:
    /// A height map of 8 x 4 made at 01:02:03 on the first day of 1971, and the name that its first save
    /// takes.
    NoiseTextureGenerator& SmallMap() {
        // Microseconds since the start of 1970: 365 days pass over that year, and 3723 s is 3600 +
        // 120 + 3.
        Calendar::Supply((86400LL * 365 + 3723) * 1'000'000);
        auto& map = SceneObject::Create("Map").Add<NoiseTextureGenerator>();
        map.Width = 8;
        map.Height = 4;
        map.RegenerateDataAndTexture();
        return map;
    }
    const std::string smallMapPath = dataFolder.Path() + "noise_8x4_1971-01-01_01-02-03.png";
};

TEST_F(TextureTools, AHeightMapIsSavedUnderItsSizeAndTheTime) {
    auto& map = SmallMap();
    const std::string& path = smallMapPath;
    EXPECT_EQ(map.SaveTexture(), path);
    const Image saved = Image::FromPng(Files::Read(path), path);
    EXPECT_EQ(saved.pixels, map.textureData.pixels);
    // The heights are stretched over the whole range, so the lowest tile is pure black and the
    // highest pure white.
    EXPECT_THAT(saved.pixels, testing::IsSupersetOf({Color32::From(kBlack), Color32::From(kWhite)}));

    // Saved again within the same second.
    map.seed = 1;
    map.RegenerateDataAndTexture();
    // The clock still gives the same name, so the second picture gets a number and the first is
    // kept, as the last check confirms.
    const std::string again = dataFolder.Path() + "noise_8x4_1971-01-01_01-02-03_2.png";
    EXPECT_EQ(map.SaveTexture(), again);
    EXPECT_EQ(Image::FromPng(Files::Read(again), again).pixels, map.textureData.pixels);
    EXPECT_EQ(Image::FromPng(Files::Read(path), path).pixels, saved.pixels);
}

// The save's temporary files are named for noise.png, so that each save clears what a killed one left, but a
// file of that name is the player's own: it is neither replaced nor followed, and lends the picture nothing.
TEST_F(TextureTools, APlayersOwnNoisePngIsLeftAsItIsAndLendsThePictureNothing) {
    namespace fs = std::filesystem;
    auto& map = SmallMap();
    const std::string own = dataFolder.Path() + "noise.png";
    const std::string& picture = smallMapPath;
    // The mask can only be read by setting another, so it is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataFolder.Path())) names.push_back(entry.path());
        return names;
    };
    // Its kind, its permissions and what it holds or names.
    const auto describe = [](const fs::path& path) {
        // symlink_status looks at the link itself. Following it would report the dangling link as
        // missing and hide a change to it.
        const fs::file_status status = fs::symlink_status(path);
        const std::string held = fs::is_symlink(status)        ? fs::read_symlink(path).string()
                                 : fs::is_regular_file(status) ? Files::Read(path)
                                                               : "";
        return fmt::format("{} {:o} {}", int(status.type()), int(status.permissions()), held);
    };
    // Each entry puts something different in the way under the same name. It is made at the start
    // of its turn and removed at the end, so the cases do not meet.
    for (const auto& [kind, make] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"a read-only file",
              [&] { Files::WriteAtomically(own, "mine"), fs::permissions(own, fs::perms(0400)); }},
             {"a folder", [&] { fs::create_directory(own); }},
             {"a link into a folder that is not there",
              [&] { fs::create_symlink("elsewhere/noise.png", own); }},
         }) {
        SCOPED_TRACE(kind);
        make();
        const std::string before = describe(own);
        std::string saved;
        EXPECT_NO_THROW(saved = map.SaveTexture());
        EXPECT_EQ(saved, picture);
        // The picture has the permissions of any new file, such as 0644 under a mask of 022, and
        // not the 0400 of the player's file.
        EXPECT_EQ(static_cast<unsigned>(fs::status(picture).permissions()), 0666 & ~mask);
        EXPECT_THAT(files(), testing::UnorderedElementsAre(own, picture));
        EXPECT_EQ(describe(own), before);
        fs::remove(own);
        // Without this the next turn would find the name taken and save under a numbered one.
        fs::remove(picture);
    }

    // A save that fails names the picture that it was for.
    const fs::path folder = fs::path(dataFolder.Path()).parent_path();
    // This removes only an empty folder, so it also relies on the loop having cleaned up after
    // itself.
    fs::remove(folder);
    EXPECT_THAT([&] { map.SaveTexture(); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                "Cannot write " + picture + ": No such file or directory")));
    fs::create_directory(folder);
}

// Killed at each step of its writing in turn, a save leaves either its whole picture or no picture, and the
// next save clears whatever else it left, however the file system gives it its name.
TEST_F(TextureTools, ASaveKilledAtAnyStepLeavesNoPartOfAPictureThatTheNextSaveDoesNotClear) {
    auto& map = SceneObject::Create("Map").Add<NoiseTextureGenerator>();
    map.Width = map.Height = 16;
    map.RegenerateDataAndTexture();
    // Returns the names that are not finished pictures. A file named like a picture is decoded and
    // compared instead, so a half-written one fails here.
    const auto files = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            const std::string name = entry.path().filename();
            if (!name.starts_with("noise_16x16_") || !name.ends_with(".png"))
                names.push_back(name);
            else
                EXPECT_EQ(Image::FromPng(Files::Read(entry.path()), name).pixels, map.textureData.pixels);
        }
        return names;
    };
    const std::vector<std::string> before = files();
    using SystemCallFaults::NewNames;
    // The file system may offer different ways of giving a file its name, and the save must keep
    // its promise with each.
    for (const NewNames names : {NewNames::Local, NewNames::LinksOnly, NewNames::Neither}) {
        SCOPED_TRACE(static_cast<int>(names));
        SystemCallFaults::SetNewNames(names);
        int killed = 0;
        // The call at which the child dies moves on by one each time, until a save gets through
        // unharmed. The number of steps therefore need not be known here.
        for (int call = 1;; ++call) {
            ChildProcess save([&] {
                // Set inside the child, so the kill ends only that process and the test goes on to
                // examine the folder.
                SystemCallFaults::KillAtCall(call);
                map.SaveTexture();
                return 0;
            });
            if (save.Wait() == 0) break;
            ++killed;
            SCOPED_TRACE(call);
            files();  // Checks the pictures.
            map.SaveTexture();
            EXPECT_EQ(files(), before);
        }
        // If the kill never struck, the loop would end at once and the test would pass without
        // having checked anything.
        EXPECT_GE(killed, 5) << "the create, the lock, the write, the sync and the rename";
    }
    // The setting lives in this process, so it is reset for the tests that follow.
    SystemCallFaults::SetNewNames(NewNames::Local);
}

TEST_F(TextureTools, ASliceOfNoiseIsRefilledOnlyWhenItsObjectMoves) {
    SceneObject& quad = SceneObject::Create("Quad");
    const auto material = quad.Add<MeshRenderer>(nullptr, Material::Create(nullptr)).material;
    const auto& creator = quad.Add<TextureCreator>();
    // Remembered so that the checks can tell the same texture from a newly made one: standing
    // still keeps it, and moving replaces it.
    const auto first = creator.texture;
    RunFrames(2);
    EXPECT_EQ(material->FindTexture("_MainTex"), first.get());

    quad.transform.SetPosition({0.5f, 0, 0});
    RunFrames();
    EXPECT_NE(material->FindTexture("_MainTex"), first.get());
    // Moving by 0.5 shifts the pattern by 128 pixels, so one unit of the quad covers 256. The
    // noise belongs to the world and the quad only cuts a slice from it.
    EXPECT_EQ(creator.Paint(quad.transform.LocalToWorld()).At(0, 9), creator.Paint({}).At(128, 9));
}

TEST_F(TextureTools, ATextureShowsOnItsRenderer) {
    Restart({.video = Video::Offscreen, .width = 16, .height = 16});
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& screen = SceneObject::Create("Screen");
    // The triangle covers the middle of the view, where the pixel at (8, 8) is read.
    screen.Add<MeshRenderer>(
        Mesh::Create({.vertices = {{-2, -2, 1}, {0, 4, 1}, {2, -2, 1}}, .subMeshes = {{0, 1, 2}}}),
        Material::Load("picture"));
    auto& creator = screen.Add<TextureCreator>();
    // A single key colours every height alike, so the expected pixel does not depend on the noise.
    creator.coloring.keys = {{0, kRed}};
    creator.FillTexture();
    RunFrames();
    EXPECT_EQ(Rendering::Screenshot().At(8, 8), Color32::From(kRed));
}

TEST(CustomGradient, BlendsOrStepsBetweenItsKeys) {
    CustomGradient linear;
    EXPECT_EQ(linear.AddKey(kRed, 0.5f), 1);
    CustomGradient discrete = linear;
    discrete.blendMode = CustomGradient::BlendMode::Discrete;
    // The gradient runs from white at 0 through red at 0.5 to black at 1. At 0.25 blending gives
    // the mean of white and red, while stepping takes the colour of the next key; on a key's own
    // time it has already moved on, so 0.5 gives black. Times outside the range take the end
    // colours.
    for (auto [time, blended, stepped] : {std::tuple{-1.f, kWhite, kWhite},
                                          {0.25f, Color{1, 0.5f, 0.5f}, kRed},
                                          {0.5f, kRed, kBlack},
                                          {1, kBlack, kBlack},
                                          {2, kBlack, kBlack}}) {
        EXPECT_EQ(linear.Evaluate(time), blended) << time;
        EXPECT_EQ(discrete.Evaluate(time), stepped) << time;
    }
    // Column 1 of 3 stands for time 1 / (3 - 1) = 0.5. A picture one pixel wide has no such step
    // and takes the colour at time 0.
    EXPECT_EQ(GradientTexGen::Paint(linear, 3, 2).At(1, 1), Color32::From(kRed));
    EXPECT_EQ(GradientTexGen::Paint(linear, 1, 1).At(0, 0), Color32::From(kWhite));
}

TEST(CustomGradient, KeepsItsKeysInOrderAndNeverLosesOrDoublesTheLast) {
    CustomGradient gradient;
    // The white key moves to time 1, behind the black one already there, and its new index is
    // returned.
    EXPECT_EQ(gradient.UpdateKeyTime(0, 1), 1);
    EXPECT_THROW(gradient.RemoveKey(2), std::out_of_range);
    gradient.RemoveKey(0);
    // Only one key is left by now, and removing it has no effect, so the white key remains to be
    // moved.
    gradient.RemoveKey(0);
    gradient.UpdateKeyTime(0, 0.3f);
    ASSERT_EQ(gradient.NumKeys(), 1);
    EXPECT_EQ(gradient.GetKey(0).Colour, kWhite);
    EXPECT_EQ(gradient.GetKey(0).Time, 0.3f);
}

}  // namespace
}  // namespace vantoro
