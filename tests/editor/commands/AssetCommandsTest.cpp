/*
 * Tests the text form of meshes and the commands that make meshes and pictures. ObjText is called
 * directly, with good and bad text. The commands run through EditorRun: Put writes an input file,
 * Run executes a command line and tells whether it succeeded, and Get returns a file's contents,
 * including the messages in "errors". Results are judged by geometry, such as volume, area and
 * vertex counts, and not by comparison with stored files.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "editor/obj/ObjText.h"
#include "engine/assets/Image.h"
#include "engine/base/Errors.h"
#include "engine/platform/Files.h"
#include "tests/editor/commands/EditorRun.h"

namespace vantoro {
namespace {

using testing::HasSubstr;

const std::string kCorners = "v 0 0 0\nv 1 0 0\nv 0 1 0\n";
const std::string kTriangle = kCorners + "f 1 2 3\n";

// Sums a measure over the triangles of all sub-meshes; each list holds three vertex indices per
// triangle.
template <class Measure>
float OverTriangles(const MeshData& mesh, Measure measure) {
    float sum = 0;
    for (const std::vector<int>& t : mesh.subMeshes)
        for (std::size_t i = 0; i < t.size(); i += 3)
            sum += measure(mesh.vertices[t[i]], mesh.vertices[t[i + 1]], mesh.vertices[t[i + 2]]);
    return sum;
}
// Adds the signed volumes of the tetrahedra between the origin and each triangle. The parts
// outside the mesh cancel out only if it is closed and its faces are wound the same way, so a hole
// or a flipped face changes the sum.
float Volume(const MeshData& mesh) {
    return OverTriangles(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return Dot(a, Cross(b, c)) / 6; });
}
// Half the length of the cross product, which does not depend on the winding.
float Area(const MeshData& mesh) {
    return OverTriangles(mesh, [](Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a).Length() / 2; });
}

/// The skin of a cube 4 across with a cube 2 across cut from one corner, as loose unit squares.
std::string NotchedCube() {
    // Inside means that each coordinate is between 0 and 4 and at least one is below 2. The
    // missing corner is therefore the one where all three are above 2.
    const auto solid = [](Vec3 p) { return (-p).Largest() < 0 && p.Largest() < 4 && (-p).Largest() > -2; };
    const Vec3 axes[] = {kRight, kUp, kForward};
    std::string text;
    for (int cell = 0; cell < 64; ++cell)
        for (int side = 0; side < 6; ++side) {
            // Unpacks the cell number into x, y and z: cell 27 is 3, 2, 1 and has its centre at
            // (3.5, 2.5, 1.5).
            const Vec3 centre{cell % 4 + 0.5f, cell / 4 % 4 + 0.5f, cell / 16 + 0.5f};
            // Sides 0 to 2 face along the positive axes and 3 to 5 along the negative ones. As v
            // is built from out and u, the corners below run round in the same sense seen from
            // outside, which Volume relies on.
            const Vec3 out = axes[side % 3] * (side < 3 ? 1 : -1), u = axes[(side + 1) % 3],
                       v = Cross(out, u);
            // A square belongs to the skin only where a solid cell meets an empty one.
            if (!solid(centre) || solid(centre + out)) continue;
            for (Vec3 corner : {u + v, v - u, -u - v, u - v})
                text += ObjText::Write({.vertices = {centre + (out + corner) / 2}});
            // Negative indices count back from the latest vertex, so each square uses the four
            // just written and shares none with its neighbours.
            text += "f -4 -3 -2 -1\n";
        }
    return text;
}

TEST(ObjText, ReadsEveryFormOfFace) {
    // The first text mixes a byte order mark, Windows line ends, a tab, a number too small for a
    // float, extra values after the coordinates, a continued line and a last line without an end.
    const struct {
        std::string text;
        // Corners become one vertex when their values match. In the second text corner 1 has two
        // texture coordinates and splits, which gives four; in the third the two normals are
        // equal, so three are enough.
        std::size_t vertices;
        // The arrowhead is a triangle of area 6 less a notch of 2, which is 4. A fan from its
        // first corner would cover 2 + 6 = 8.
        float area;
    } cases[] = {
        {"\xEF\xBB\xBF# note\r\nv 0 0 0 1\r\nv\t+1 0 1e-50\r\nv 0 1 0 .5 .5 .5\r\no a\r\nf -3 \\\r\n -2 -1 # "
         "end",
         3, 0.5f},
        {kCorners + "vt 0\nvt 1 1\nf 1/1 2/1 3/1\nusemtl b\nf 1/2 3/1 2/1\n", 4, 1},
        {kCorners + "vn 0 0 1\nvn 0 0 1\nvt 0 0\nf 1//1 2//1 3//1\nf 1/1/2 2/1/2 3/-1/-1\n", 3, 1},
        {"v 0 0 0\nv 2 1 0\nv 4 0 0\nv 2 3 0\nf 1 2 3 4\n", 4,
         4},  // An arrowhead, which a fan would overfill.
    };
    for (const auto& [text, vertices, area] : cases) {
        const MeshData mesh = ObjText::Read(text, "a.obj");
        EXPECT_EQ(mesh.vertices.size(), vertices) << text;
        EXPECT_FLOAT_EQ(Area(mesh), area) << text;
        // Writing and reading again has to give the same mesh down to its serialized bytes.
        EXPECT_EQ(ObjText::Read(ObjText::Write(mesh), "b.obj").Serialize(), mesh.Serialize()) << text;
    }
}

TEST(ObjText, NamesWhatIsWrongAndWhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "a.obj: it has no faces"},
        {"v 1 nan 0", "a.obj:4: \"nan\" is not a finite number"},
        {"v 1 2", "too few numbers"},
        {"v 1 2 3x", "\"3x\""},
        {"v 1e30 0 0", "too large"},
        {"f 1 2", "3 to 1000 corners"},
        {"f 0 1 2", "vertex index 0 is out of range"},
        {"f 1 2 -4", "vertex index -4 is out of range"},
        {"f 1/1 2 3", "texture index 1 is out of range"},
        {"f 1 2 99999999999999999999", "is not a vertex index"},
        {"\x89PNG", "unknown statement \"?PNG\""},
    };
    // Each bad statement follows three good vertices, so index -4 reaches one too far back. The
    // empty one leaves vertices without a face, which is an error too.
    for (const auto& bad : cases)
        EXPECT_THAT([&] { ObjText::Read(kCorners + bad.first, "a.obj"); },
                    testing::ThrowsMessage<FatalError>(HasSubstr(bad.second)));
}

class AssetCommands : public EditorRun {
protected:
    // The result is always out.obj, so the next command may take it as input, but it also
    // overwrites it. A failed run is reported with the command's own messages.
    MeshData MeshFrom(const std::string& command) {
        EXPECT_TRUE(Run("mesh " + command + " out.obj")) << Get("errors");
        return ObjText::Read(Get("out.obj"), "out.obj");
    }
    Image PictureFrom(const std::string& command) {
        EXPECT_TRUE(Run(command + " out.png")) << Get("errors");
        return Image::FromPng(Get("out.png"), "out.png");
    }
};

TEST_F(AssetCommands, SimplifyingKeepsAClosedMeshsVolume) {
    Put("in.obj", NotchedCube());
    // The skin has 96 squares and, as each edge is shared by two, 192 edges. For a closed surface
    // of this kind that leaves 192 - 96 + 2 = 98 vertices.
    EXPECT_EQ(MeshFrom("weld in.obj").vertices.size(), 98u);
    const MeshData simple = MeshFrom("simplify out.obj");
    // Cutting the corner removes one of the cube's 8 vertices and adds 7. A closed surface with 14
    // vertices has 2 * 14 - 4 = 24 triangles.
    EXPECT_EQ(simple.vertices.size(), 14u);
    EXPECT_EQ(simple.TriangleCount(), 24);
    // 4 * 4 * 4 less 2 * 2 * 2. The area stays that of the whole cube, 6 * 16, because the notch
    // adds three squares for the three it takes away.
    EXPECT_NEAR(Volume(simple), 56, 0.001);
    EXPECT_NEAR(Area(simple), 96, 0.001);
}

TEST_F(AssetCommands, CubesAreCombinedAndWeldedPieceByPiece) {
    // Three by two cubes of 1 * 2 * 3 each make 6 * 6 = 36.
    EXPECT_NEAR(Volume(MeshFrom("cubes --count 3,2 --cube-size 1,2,3")), 36, 0.001);
    ASSERT_TRUE(Run("mesh cubes cube.obj"));
    const MeshData pair = MeshFrom("combine --pivots --at -1,0,0 --at 0,0,0 cube.obj cube.obj");
    // The cube reaches 0.5 to either side of its centre, and the first is moved to -1. With
    // --pivots that position is also stored in the texture coordinates of its vertices.
    EXPECT_EQ(pair.Bounds().min.x, -1.5f);
    EXPECT_EQ(pair.uvs[0].at(0), (Vec4{-1, 0, 0, 0}));
    // Kept under another name because each weld below overwrites out.obj.
    Put("pair.obj", Get("out.obj"));
    // The cubes touch at x = -0.5. Welding by position alone joins the four corners there, 16 - 4
    // = 12; keeping the texture holds the cubes apart by their pivots, 2 * 8 = 16; keeping pieces
    // joins nothing, 2 * 6 * 4 = 48.
    for (auto [keep, vertices] : {std::pair{"none", 12u}, {"texture", 16u}, {"pieces", 48u}})
        EXPECT_EQ(MeshFrom(std::string("weld pair.obj --keep ") + keep).vertices.size(), vertices) << keep;
}

TEST_F(AssetCommands, PicturesFollowTheirOptions) {
    // The keys are given out of order and have to be sorted. Three pixels fall on 0, 0.5 and 1,
    // exactly on the keys, and the hexadecimal 80 is an alpha of 128.
    EXPECT_THAT(
        PictureFrom("gradient --width 3 --height 1 --key 1:0000FF --key 0:FF0000 --key 0.5:00FF0080").pixels,
        testing::ElementsAre(Color32{255, 0, 0}, Color32{0, 255, 0, 128}, Color32{0, 0, 255}));
    const std::string noise = "noise --width 16 --height 16 ";
    const Image plain = PictureFrom(noise);
    // Without a seed the noise is the same on each run, so the differences below come from the
    // option and not from chance.
    EXPECT_EQ(PictureFrom(noise).pixels, plain.pixels);
    for (const char* option : {"--seed 1", "--wrap", "--fractal ridges", "--channels rg", "--method perlin"})
        EXPECT_NE(PictureFrom(noise + option).pixels, plain.pixels) << option;
}

TEST_F(AssetCommands, ChannelTwoIsFilledInGameMeshes) {
    Put("in.obj", kCorners + "vt 0.25 0.5\nvt 1 0\nvt 0 1\nf 1/1 2/2 3/3\n");
    ASSERT_TRUE(Run("mesh move-uv in.obj moved.mesh")) << Get("errors");
    const MeshData moved = MeshData::Deserialize(Get("moved.mesh"), "moved.mesh");
    EXPECT_TRUE(moved.uvs[0].empty() && moved.uvs[1].empty());
    EXPECT_THAT(moved.uvs[2],
                testing::ElementsAre(Vec4{0.25f, 0.5f, 0, 0}, Vec4{1, 0, 0, 0}, Vec4{0, 1, 0, 0}));

    // Overwrites the coordinates moved there before and leaves the vertices as they were.
    ASSERT_TRUE(Run("mesh near-zero-uv moved.mesh marked.mesh")) << Get("errors");
    const MeshData marked = MeshData::Deserialize(Get("marked.mesh"), "marked.mesh");
    const Vec4 kNearZero{0.00001f, 0.00001f, 0.00001f, 0.00001f};
    EXPECT_EQ(marked.vertices, moved.vertices);
    EXPECT_THAT(marked.uvs[2], testing::ElementsAre(kNearZero, kNearZero, kNearZero));
}

TEST_F(AssetCommands, NoiseWithoutAFileGoesToTheDataFolderUnderANameOfItsOwn) {
    std::vector<Image> saved;
    // The runs follow each other at once and must still not overwrite one another.
    for (const char* seed : {"1", "2", "3"})
        ASSERT_TRUE(Run(std::string("noise --width 8 --height 4 --seed ") + seed));
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "Quelmar/Vantoro editor")) {
        EXPECT_THAT(entry.path().filename().string(), testing::MatchesRegex("noise_8x4_[-_0-9]+\\.png"));
        saved.push_back(Image::FromPng(Files::Read(entry.path()), entry.path()));
    }
    ASSERT_EQ(saved.size(), 3u);
    // A directory is listed in no particular order, so the pictures are compared in pairs and not
    // with their seeds.
    EXPECT_NE(saved[0].pixels, saved[1].pixels);
    EXPECT_NE(saved[1].pixels, saved[2].pixels);
    EXPECT_NE(saved[0].pixels, saved[2].pixels);
}

TEST_F(AssetCommands, BadInputIsNamedInOneLineAndLeavesTheResultAlone) {
    Put("good.obj", kTriangle);
    Put("bad.obj", kCorners + "f 1 2 7\n");
    // Three points on one line make a triangle without area, which leaves nothing to simplify.
    Put("flat.obj", "v 0 0 0\nv 1 0 0\nv 2 0 0\nf 1 2 3\n");
    // Stands for an earlier result, which a failing command must not touch.
    Put("out", "precious");
    const std::pair<const char*, const char*> cases[] = {
        {"mesh simplify missing.obj out", "missing.obj"},
        {"mesh simplify bad.obj out", "bad.obj:4: vertex index 7"},
        {"mesh simplify flat.obj out", "flat.obj: cannot be simplified"},
        {"mesh simplify good.obj nowhere/out", "Cannot write nowhere/out: "},
        {"noise nowhere/out.png", "Cannot write nowhere/out.png: "},
        {"mesh weld good.obj out --cell-size 0", "--cell-size"},
        {"mesh weld good.obj out --distance nan", "--distance"},
        {"mesh weld good.obj out --distance 9 --cell-size 9", "no triangle"},
        {"mesh combine good.obj bad.obj out", "bad.obj"},
        {"mesh cubes out --count 0,1", "--count"},
        {"mesh move-uv good.obj out", "*.mesh"},
        {"mesh move-uv good.obj out.mesh", "good.obj: it has no texture coordinates"},
        {"mesh near-zero-uv bad.obj out.mesh", "bad.obj:4"},
        {"noise out --width 0", "--width"},
        {"noise ''", "expected a file name"},
        {"noise out --method value --wrap", "--wrap"},
        {"gradient out --key 2:FF0000", "--key"},
    };
    // One of the weld cases succeeds in reading its input and fails later: a distance of 9 joins
    // the whole triangle, whose longest side is about 1.4, and no triangle remains.
    for (const auto& [arguments, named] : cases) {
        EXPECT_FALSE(Run(arguments)) << arguments;
        // The pattern allows a single line end, at the very end, so the message is one line.
        EXPECT_THAT(Get("errors"), testing::AllOf(HasSubstr(named), testing::MatchesRegex("[^\n]*\n")));
        EXPECT_EQ(Get("out"), "precious") << arguments;
    }
    // Commands that fail must not leave a new result or create the data folder either.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "out.mesh"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "Quelmar"));
}

}  // namespace
}  // namespace vantoro
