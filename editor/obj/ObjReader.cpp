/*
 * Turns OBJ text into a mesh in two passes. The first goes statement by statement, collects
 * positions, texture coordinates and normals in lists, and cuts each face into triangles that hold
 * indices into one long list of corners. Once the text is used up, the second swaps those corner
 * indices for vertex indices and adds a vertex wherever a position is used with other attributes.
 * A face can name only what stands above it, because indices are checked against the lists as read
 * so far. An error ends the reading with an exception, so no partial mesh is returned.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <span>

#include "editor/obj/ObjText.h"
#include "editor/obj/Polygon.h"
#include "engine/base/Errors.h"

namespace vantoro::ObjText {
namespace {

using Words = std::span<const std::string_view>;

constexpr float kLargest = 1e9f;  // Products of coordinates must still fit a float.
// Triangulate may test each corner against the whole ring for each cut, so its time can grow with
// the cube of this.
constexpr std::size_t kMostCorners = 1000;
/// Statements that say nothing about the faces' shape.
constexpr std::string_view kSkipped[] = {"o", "g", "s", "mg", "mtllib", "l", "p", "vp"};

/// Takes the text up to the first separator, and the separator, off its front.
std::string_view Take(std::string_view& text, std::string_view separators) {
    // With no separator left the whole text is taken, and the min below keeps remove_prefix from
    // stepping past the end.
    const std::string_view taken = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

void AppendWords(std::string_view line, std::vector<std::string_view>& words) {
    // The comment is cut off first, so a backslash inside it continues nothing. Runs of blanks
    // yield empty words, which are dropped, and \r counts as a blank because of CRLF line ends.
    for (line = Take(line, "#"); !line.empty();)
        if (const std::string_view word = Take(line, " \t\r"); !word.empty()) words.push_back(word);
}

/// Short and printable, whatever the file held.
std::string Quoted(std::string_view word) {
    std::string shown(word.substr(0, 40));
    std::ranges::replace_if(
        shown, [](char c) { return c < ' ' || c > '~'; }, '?');
    return '"' + shown + '"';
}

template <class Number>
std::optional<Number> Parse(std::string_view word) {
    // from_chars refuses a leading plus. The end check below refuses leftovers, so "1.5x" is no
    // number and "2.0" no integer.
    if (word.starts_with('+')) word.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc{} && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

struct Corner {
    int position = 0;
    std::optional<Vec3> uv, normal;
};

class Reader {
public:
    explicit Reader(const std::string& source) : mesh{.name = source} {}

    MeshData Read(std::string_view text) {
        // A byte order mark would otherwise cling to the first word and make it an unknown
        // keyword.
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
        while (!text.empty())
            if (const auto words = TakeStatement(text); !words.empty())
                Obey(words[0], Words(words).subspan(1));
        if (corners.empty()) throw FatalError(mesh.name + ": it has no faces");
        MakeVertices();
        return std::move(mesh);
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw FatalError(fmt::format("{}:{}: {}", mesh.name, lineNumber, problem));
    }

    /// A backslash at the end of a line continues it.
    std::vector<std::string_view> TakeStatement(std::string_view& text) {
        std::vector<std::string_view> words;
        // Each further round drops the backslash and appends the next line: "f 1 2 \" and "3" give
        // f 1 2 3. An error in such a statement names its last line.
        for (;; words.pop_back()) {
            ++lineNumber;
            AppendWords(Take(text, "\n"), words);
            if (words.empty() || words.back() != "\\") return words;
        }
    }

    void Obey(std::string_view keyword, Words words) {
        if (keyword == "v")
            mesh.vertices.push_back(ReadVector(words, 3));
        else if (keyword == "vt")
            uvs.push_back(ReadVector(words, 1));
        else if (keyword == "vn")
            normals.push_back(ReadVector(words, 3));
        else if (keyword == "f")
            ReadFace(words);
        else if (keyword == "usemtl")
            material = words.empty() ? "" : words[0];
        else if (!std::ranges::count(kSkipped, keyword))
            Fail("unknown statement " + Quoted(keyword));
    }

    /// A weight or a colour may follow the three coordinates.
    Vec3 ReadVector(Words words, std::size_t fewest) const {
        if (words.size() < fewest) Fail("too few numbers");
        Vec3 vector;
        for (int axis = 0; axis < std::ssize(words); ++axis) {
            const std::optional<double> number = Parse<double>(words[axis]);
            // from_chars also reads "inf" and "nan". Past this check no NaN can reach the keys of
            // vertexOf, whose ordering it would break.
            if (!number || !std::isfinite(*number)) Fail(Quoted(words[axis]) + " is not a finite number");
            if (std::abs(*number) > kLargest) Fail(Quoted(words[axis]) + " is too large");
            if (axis < 3) vector[axis] = static_cast<float>(*number);
        }
        return vector;
    }

    /// The file counts from 1, or backwards from -1.
    int ReadIndex(std::string_view word, const std::vector<Vec3>& list, const char* what) const {
        const std::optional<long long> number = Parse<long long>(word);
        if (!number) Fail(fmt::format("{} is not a {} index", Quoted(word), what));
        // With 8 entries, 1 gives 0 and -1 gives 7, while 0 and -9 both give -1, which is refused
        // below.
        const long long index = *number < 0 ? std::ssize(list) + *number : *number - 1;
        if (index < 0 || index >= std::ssize(list))
            Fail(fmt::format("{} index {} is out of range: there are {}", what, *number, list.size()));
        return static_cast<int>(index);
    }

    /// "v", "v/vt", "v//vn" or "v/vt/vn".
    Corner ReadCorner(std::string_view word) const {
        // "5//7" leaves "/7" after the first cut, so the second takes an empty word and 7 is the
        // normal. A fourth part would stay in the last word and fail as an index.
        Corner corner{ReadIndex(Take(word, "/"), mesh.vertices, "vertex")};
        if (const auto uv = Take(word, "/"); !uv.empty()) corner.uv = uvs[ReadIndex(uv, uvs, "texture")];
        if (!word.empty()) corner.normal = normals[ReadIndex(word, normals, "normal")];
        return corner;
    }

    void ReadFace(Words words) {
        if (words.size() < 3 || words.size() > kMostCorners)
            Fail(fmt::format("a face needs 3 to {} corners", kMostCorners));
        // Triangulate answers with places in this face's outline, so they are shifted by this: in
        // a face that follows a single quad, 0, 1, 2 become 4, 5, 6.
        const int first = static_cast<int>(corners.size());
        std::vector<Vec3> outline;
        for (std::string_view word : words)
            outline.push_back(mesh.vertices[corners.emplace_back(ReadCorner(word)).position]);

        // A material gets its sub-mesh at its first face, and later faces return to it even if
        // another material came between. One that no face uses gets none.
        const auto [subMesh, isNew] = subMeshOf.try_emplace(material, mesh.subMeshes.size());
        if (isNew) mesh.subMeshes.emplace_back();
        for (int corner : Polygon::Triangulate(outline))
            mesh.subMeshes[subMesh->second].push_back(first + corner);
    }

    /// Until now the triangles have listed corners. Normals count only if every corner has one.
    void MakeVertices() {
        const bool hasUvs = std::ranges::any_of(corners, [](const Corner& c) { return c.uv.has_value(); });
        const bool hasNormals =
            std::ranges::all_of(corners, [](const Corner& c) { return c.normal.has_value(); });
        mesh.uvs[0].resize(mesh.vertices.size());
        mesh.normals.resize(mesh.vertices.size());
        used.resize(mesh.vertices.size());
        for (std::vector<int>& triangles : mesh.subMeshes)
            for (int& index : triangles) {
                const auto& [position, uv, normal] = corners[index];
                // Normals that will be dropped are left out of the key, so that they do not split
                // vertices. A corner shared by two triangles of a face comes up twice and finds
                // the same vertex again.
                index = VertexFor(position, uv.value_or(Vec3{}), hasNormals ? *normal : Vec3{});
            }
        if (!hasUvs) mesh.uvs[0].clear();
        if (!hasNormals) mesh.normals.clear();
    }

    /// A position's first use keeps its place in the file's order; other variants of it go at the end.
    int VertexFor(int position, Vec3 uv, Vec3 normal) {
        // A new entry claims the position's own place for now. If an earlier variant holds that
        // place, the entry is corrected to the appended vertex: with 8 positions, the first such
        // variant becomes vertex 8.
        const auto [found, isNew] =
            vertexOf.try_emplace({position, {uv.x, uv.y, uv.z, normal.x, normal.y, normal.z}}, position);
        int& vertex = found->second;
        if (!isNew) return vertex;
        if (used[position]) {
            vertex = static_cast<int>(mesh.vertices.size());
            mesh.vertices.push_back(mesh.vertices[position]);
            mesh.uvs[0].emplace_back();
            mesh.normals.emplace_back();
        }
        used[position] = true;
        mesh.uvs[0][vertex] = WithW(uv, 0);
        mesh.normals[vertex] = normal;
        return vertex;
    }

    MeshData mesh;
    int lineNumber = 0;
    std::vector<Vec3> uvs, normals;
    std::vector<Corner> corners;
    // A view into the text given to Read, like the keys of subMeshOf, so that text must outlive
    // the reading.
    std::string_view material;
    std::map<std::string_view, std::size_t> subMeshOf;
    std::map<std::pair<int, std::array<float, 6>>, int> vertexOf;
    std::vector<bool> used;
};

}  // namespace

MeshData Read(std::string_view text, const std::string& source) { return Reader(source).Read(text); }

}  // namespace vantoro::ObjText
