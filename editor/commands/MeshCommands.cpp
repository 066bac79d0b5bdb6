/*
 * Runs mesh operations from the command line: simplifying, welding, combining, generating and
 * filling texture channels. One table pairs each tool's name with a function that declares its
 * options and another that does the work. Both use the same Options object, which the parse fills
 * before the chosen tool's callback runs. Results are saved through one helper that picks the
 * format from the path's ending, and a tool stops on bad input by throwing, before it has written
 * anything.
 */
#include "editor/commands/Commands.h"
#include "editor/commands/OptionChecks.h"
#include "editor/obj/ObjText.h"
#include "engine/Engine.h"
#include "engine/platform/Files.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "presentation/meshes/FracturedMeshes.h"
#include "presentation/meshes/tools/MeshGenerator.h"
#include "presentation/meshes/tools/MeshUtilities.h"

namespace vantoro {
namespace {

using namespace OptionChecks;

/// What must agree, besides the place, for two vertices to be welded.
enum class Seams { None, Texture, Pieces };

// The fields of all the tools together. Just one tool runs in a parse, and it reads only what its
// own option function declares. The values here are also the defaults that the help shows.
struct Options {
    std::string in, out;
    std::vector<std::string> files;

    float distance = 0.001f, cellSize = 1, creaseAngle = 1;
    Seams keep = Seams::None;

    std::vector<std::array<float, 3>> positions, rotations;
    bool pivots = false;

    std::array<int, 2> count{1, 1};
    std::array<float, 3> cubeSize{1, 1, 1};
};

Vec3 ToVec3(std::array<float, 3> numbers) { return {numbers[0], numbers[1], numbers[2]}; }

MeshData Load(const std::string& path) { return ObjText::Read(Files::Read(path), path); }

// The case counts: a path ending in .MESH is taken for OBJ text.
bool IsGameMesh(const std::string& path) { return path.ends_with(".mesh"); }

/// For the channel commands, whose input may be a result of the others.
MeshData LoadAnyFormat(const std::string& path) {
    return IsGameMesh(path) ? MeshData::Deserialize(Files::Read(path), path) : Load(path);
}

void Save(const MeshData& mesh, const std::string& path) {
    Files::WriteAtomically(path, IsGameMesh(path) ? mesh.Serialize() : ObjText::Write(mesh));
    fmt::print("{}: {} vertices, {} triangles\n", path, mesh.vertices.size(), mesh.TriangleCount());
}

/// Those with a vertex twice, which draw nothing and stop the simplifier.
void DropCollapsedTriangles(MeshData& mesh) {
    for (std::vector<int>& indices : mesh.subMeshes) {
        // Each list is emptied and refilled in its old order, so the sub-meshes keep their number
        // and place even when one ends up empty. The indices 0 1 1 0 1 2 become 0 1 2. The step of
        // 3 needs a length that is a multiple of 3.
        const std::vector<int> all = std::exchange(indices, {});
        for (auto t = all.begin(); t != all.end(); t += 3)
            if (t[0] != t[1] && t[1] != t[2] && t[2] != t[0]) indices.insert(indices.end(), t, t + 3);
    }
    if (mesh.TriangleCount() == 0) throw std::runtime_error(mesh.name + ": no triangle would be left");
}

void Simplify(const Options& options) {
    MeshData mesh = Load(options.in);
    DropCollapsedTriangles(mesh);
    // The simplifier is given normals in any case. Those computed just for it are taken out again
    // afterwards, so a file that came without normals is also saved without them.
    const bool hadNormals = !mesh.normals.empty();
    if (!hadNormals) mesh.RecalculateNormals();
    // Throwing from the callback leaves SimplifyMesh at once, so a failed result never reaches
    // Save. Line breaks become spaces to keep the message on one line.
    MeshUtilities::SimplifyMesh(mesh, [&](std::string reason) {
        std::ranges::replace(reason, '\n', ' ');
        throw std::runtime_error(options.in + ": cannot be simplified: " + reason);
    });
    if (!hadNormals) mesh.normals.clear();
    Save(mesh, options.out);
}

void MoveTexture(const Options& options) {
    MeshData mesh = LoadAnyFormat(options.in);
    if (mesh.uvs[0].empty()) throw std::runtime_error(options.in + ": it has no texture coordinates to move");
    // The names count channels from 1, so UV2 and UV3 are channels 1 and 2.
    MeshUtilities::ClearUV2andUV3CopyUVtoUV3(mesh);
    Save(mesh, options.out);
}

void FillNearZero(const Options& options) {
    MeshData mesh = LoadAnyFormat(options.in);
    MeshUtilities::WriteVectorAlmostZeroToUV3(mesh);
    Save(mesh, options.out);
}

// Sets the coordinates aside, merges the sub-meshes so that there is a single index list, and
// welds places and coordinates together. The surviving coordinates then go back into channel 0.
void WeldKeepingTexture(MeshData& mesh, const Options& options) {
    std::vector<Vec2> uvs;
    // Channel 0 is emptied here because the loop after the weld appends to it. Only x and y are
    // kept.
    for (Vec4 uv : std::exchange(mesh.uvs[0], {})) uvs.push_back({uv.x, uv.y});
    mesh = FracturedMeshes::CombineSubmeshesIntoOne(mesh, 1);
    // This channel was named only because the merge needs one for its pivots. Left in, it would
    // have an entry for each vertex from before the weld.
    mesh.uvs[1].clear();
    MeshUtilities::Weld(mesh.vertices, mesh.subMeshes[0], uvs, nullptr, options.distance, options.cellSize);
    for (Vec2 uv : uvs) mesh.uvs[0].push_back({uv.x, uv.y});
    // The weld was given no normals, so they have to be computed for the vertices that are left.
    mesh.RecalculateNormals();
}

void Weld(const Options& options) {
    MeshData mesh = Load(options.in);
    // This covers pieces as well as texture: in an OBJ file, the pivots that the combine tool
    // writes lie in channel 0 too.
    if (options.keep != Seams::None && mesh.uvs[0].empty())
        throw std::runtime_error(options.in + ": it has no texture coordinates for --keep to go by");
    if (mesh.normals.empty()) mesh.RecalculateNormals();

    const float near = options.distance;
    switch (options.keep) {
        // AutoWeld gets the squared distance, 0.000001 for 0.001, while the other two cases pass
        // the distance itself.
        case Seams::None: MeshUtilities::AutoWeld(mesh, near * near, options.cellSize); break;
        case Seams::Texture: WeldKeepingTexture(mesh, options); break;
        case Seams::Pieces:
            MeshUtilities::WeldCombinedFractured(mesh, near, near, near, options.creaseAngle,
                                                 options.cellSize);
    }
    // Welding two corners of one triangle collapses it, so this has to come after the weld. A
    // distance so large that no triangle is left ends here with an error instead of an empty file.
    DropCollapsedTriangles(mesh);
    Save(mesh, options.out);
}

/// The merge wants the same arrays in every piece, and at most two sub-meshes.
std::vector<MeshData> LoadPieces(std::span<const std::string> files) {
    std::vector<MeshData> meshes;
    for (const std::string& file : files) meshes.push_back(Load(file));
    // One piece with coordinates is enough to make all of them need channel 0.
    const bool textured =
        std::ranges::any_of(meshes, [](const MeshData& mesh) { return !mesh.uvs[0].empty(); });
    for (MeshData& mesh : meshes) {
        if (mesh.subMeshes.size() > 2)
            throw std::runtime_error(mesh.name + ": it has more than two materials");
        if (mesh.normals.empty()) mesh.RecalculateNormals();
        // A piece without coordinates gets a default one for each vertex.
        if (textured) mesh.uvs[0].resize(mesh.vertices.size());
    }
    return meshes;
}

/// The n-th of a repeated option is for the n-th piece.
std::vector<Vec3> ForEachPiece(const std::vector<std::array<float, 3>>& given, std::size_t pieces,
                               const char* option) {
    // The number of pieces is known only after the parse, so this cannot be an option's check. It
    // also keeps the transform below from writing past the end. Fewer values are fine: with three
    // pieces and one value, the second and third piece keep the default vector.
    if (given.size() > pieces) throw CLI::ValidationError(option, "given more often than there are pieces");
    std::vector<Vec3> values(pieces);
    std::ranges::transform(given, values.begin(), ToVec3);
    return values;
}

void Combine(const Options& options) {
    // The last name is the result: a.obj b.obj c.obj merges a and b into c.
    const std::string& out = options.files.back();
    std::vector<MeshData> meshes = LoadPieces(std::span(options.files).first(options.files.size() - 1));
    const std::vector<Vec3> positions = ForEachPiece(options.positions, meshes.size(), "--at");
    const std::vector<Vec3> rotations = ForEachPiece(options.rotations, meshes.size(), "--turn");
    // OBJ text holds only channel 0.
    const int pivotChannel = out.ends_with(".mesh") ? FracturedMeshes::kPivotChannel : 0;

    // Each piece holds the address of an element of meshes, so that vector must not change its
    // size from here until the merge is done. Assigning to an element, as the loop does, leaves
    // its address as it was.
    std::vector<FracturedMeshes::Piece> pieces;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (options.pivots) meshes[i] = FracturedMeshes::CombineSubmeshesIntoOne(meshes[i], pivotChannel);
        pieces.push_back({&meshes[i], positions[i], Quat::Euler(rotations[i])});
    }
    Save(options.pivots ? FracturedMeshes::CombineFracturedMeshes(pieces, pivotChannel)
                        : FracturedMeshes::CombineMeshes(pieces),
         out);
}

void MakeCubes(const Options& options) {
    // Unlike the other tools, this one puts a component on a scene object, so it runs with an
    // engine.
    const Engine engine({.company = "Quelmar", .product = "Vantoro editor"});
    MeshGenerator& generator = SceneObject::Create("Cubes").Add<MeshGenerator>();
    generator.NumberOfCubes = {options.count[0], options.count[1]};
    generator.CubeScale = ToVec3(options.cubeSize);
    generator.GenerateMesh();
    Save(generator.mesh->GetData(), options.out);
}

void AddOut(CLI::App& command, Options& options) {
    command.add_option("OUT", options.out, "The file to write")->required();
}

void AddInAndOut(CLI::App& command, Options& options) {
    command.add_option("IN", options.in, "An OBJ file")->required();
    AddOut(command, options);
}

/// OBJ text would drop channel 2, which is all that these commands change.
void AddChannelOptions(CLI::App& command, Options& options) {
    command.add_option("IN", options.in, "An OBJ file, or one in the game's format")->required();
    // A CLI11 check accepts a value by returning an empty string; any other text is the error.
    const auto gameMesh = [](const std::string& path) {
        return IsGameMesh(path) ? "" : "channel 2 is kept only in a *.mesh file, but got " + path;
    };
    command.add_option("OUT", options.out, "The *.mesh file to write")->required()->check({gameMesh, ""});
}

void AddWeldOptions(CLI::App& command, Options& options) {
    AddInAndOut(command, options);
    command.add_option("--distance", options.distance, "Vertices closer than this become one")
        ->check(AboveZero());
    command
        .add_option("--cell-size", options.cellSize, "Only vertices in one cell of this size are compared")
        ->check(AboveZero());
    // The names must stand in the order of Seams, since the index of the chosen one is cast:
    // texture is at 1, which is Seams::Texture.
    AddChoice(command, "--keep", options.keep, {"none", "texture", "pieces"},
              "Seams that stay: in the texture, or the creases and borders of pieces combined with --pivots");
    command
        .add_option("--crease", options.creaseAngle,
                    "With --keep pieces: the least angle that stays, in degrees")
        ->check(Between(0, 180));
}

void AddCombineOptions(CLI::App& command, Options& options) {
    // Each use takes one triple, so --at 0,0,0 --at 2,0,0 adds two entries. Without
    // allow_extra_args(false) an option could swallow the file names after it. The empty default
    // text replaces the one captured from the empty vector.
    const auto addVectors = [&](const char* name, auto& vectors, const char* help) {
        command.add_option(name, vectors, help)
            ->delimiter(',')
            ->allow_extra_args(false)
            ->check(Between(-kLargest, kLargest))
            ->type_name("X,Y,Z")
            ->default_str("");
    };
    // Three is the least that makes sense, two pieces and the result; -1 sets no upper limit.
    command.add_option("FILES", options.files, "Two or more OBJ files, then the file to write")
        ->required()
        ->expected(3, -1)
        ->default_str("");
    addVectors("--at", options.positions, "Where the first piece goes; repeat it for the next");
    addVectors("--turn", options.rotations, "The same for rotations, in degrees. Normals are not turned");
    command.add_flag("--pivots", options.pivots, "Write each piece's position as its texture coordinates");
}

void AddCubesOptions(CLI::App& command, Options& options) {
    // The limit holds for each side, so the largest field has 200 times 200, or 40000 cubes.
    constexpr int kMostInARow = 200;
    AddOut(command, options);
    command.add_option("--count", options.count, "Cubes along x and along z")
        ->delimiter(',')
        ->check(Between(1, kMostInARow))
        ->type_name("X,Z");
    command.add_option("--cube-size", options.cubeSize, "One cube's size")
        ->delimiter(',')
        ->check(AboveZero())
        ->type_name("X,Y,Z");
}

// A row of the table below. A new tool needs only a row here, as AddMeshCommands loops over them.
struct Tool {
    const char *name, *help;
    void (*addOptions)(CLI::App&, Options&);
    void (*run)(const Options&);
};

constexpr Tool kTools[] = {
    {"simplify", "Remove the vertices that the shape does not need", AddInAndOut, Simplify},
    {"weld", "Merge vertices that lie together", AddWeldOptions, Weld},
    {"combine", "Merge several meshes into one", AddCombineOptions, Combine},
    {"cubes", "Make a flat field of cubes", AddCubesOptions, MakeCubes},
    {"move-uv", "Move the texture coordinates to channel 2, and clear channels 0 and 1", AddChannelOptions,
     MoveTexture},
    {"near-zero-uv", "Fill channel 2 with 0.00001 at every vertex", AddChannelOptions, FillNearZero},
};

}  // namespace

void AddMeshCommands(CLI::App& app) {
    CLI::App& mesh = *app.add_subcommand(
        "mesh", "Simplify, weld, combine or make meshes in OBJ files, or fill their channels");
    // A CLI11 sub-command copies the footer and the option defaults from its parent when it is
    // created, so both have to be set before the loop.
    mesh.footer("A result named *.mesh is written in the game's own format, with every channel.");
    mesh.require_subcommand(1)->option_defaults()->always_capture_default();
    const auto options = std::make_shared<Options>();
    for (const Tool& tool : kTools) {
        CLI::App& command = *mesh.add_subcommand(tool.name, tool.help);
        // The limit of one sub-command is inherited as well, but the tools have none of their own.
        command.require_subcommand(0);
        tool.addOptions(command, *options);
        // Copies the row and the shared pointer, so the callback does not depend on this
        // function's locals.
        command.callback([=] { tool.run(*options); });
    }
}

}  // namespace vantoro
