/*
 * Simplifies a mesh by building a graph of it, sliding removable vertices onto a neighbour until
 * none can move, and writing what is left as a new mesh. The tolerances are global, so a caller's
 * setting lasts until it is changed. The other functions work on the mesh data directly, to check
 * it, snap it, weld it or split its triangles apart.
 */
#include "presentation/meshes/MeshColliderTools.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "presentation/meshes/MeshGraph.h"
#include "presentation/meshes/Welding.h"

namespace vantoro::MeshColliderTools {
namespace {

using Candidates = std::vector<Vertice*>;

void Reconsider(Vertice& vertex, Candidates& next) {
    if (!vertex.IsStatic()) next.push_back(&vertex);
}

/// Slides the vertex along the edge onto its other end.
void Collapse(Vertice& vertex, Edge& along, Candidates& next) {
    Vertice& target = along.GetOpposite(vertex);
    // A face on the edge shrinks to nothing, so its two other edges become one. Both loops walk
    // copies because the lists change underneath them.
    for (Face* face : std::vector(along.faces))
        Edge::CollapseEdge(face->GetOpposite(target), face->GetOpposite(vertex), *face);
    for (Edge* edge : std::vector(vertex.edges)) {
        if (edge == &along) continue;
        // The neighbour has to be read before Reconnect, after which the edge no longer ends at
        // the vertex.
        Reconsider(edge->GetOpposite(vertex), next);
        edge->Reconnect(vertex, target);
    }
    Reconsider(target, next);
    target.DisconnectFrom(along);
    vertex.Disconnect();
    along.DisconnectIncludingFaces();
}

void CollapseAll(MeshGraph& graph) {
    Candidates candidates;
    for (Vertice& vertex : graph.vertices) {
        vertex.AssignLinearPosition();
        Reconsider(vertex, candidates);
    }
    // Works in rounds: the exchange empties the list, and collapses fill it with the vertices to
    // try next. One can be listed twice; once collapsed it has no edges, so the search finds
    // nothing and it is passed over.
    while (!candidates.empty())
        for (Vertice* vertex : std::exchange(candidates, {})) {
            const auto way =
                std::ranges::find_if(vertex->edges, [&](Edge* e) { return vertex->CanFollow(*e); });
            if (way != vertex->edges.end()) Collapse(*vertex, **way, candidates);
        }
}

void KeepVertices(MeshGraph& graph, const MeshData& from, MeshData& to) {
    constexpr int kKeptChannels = 3;
    for (std::size_t i = 0; i < graph.vertices.size(); ++i) {
        // Without edges, a vertex was collapsed or is in no triangle. If vertex 1 of four is gone,
        // vertices 0, 2 and 3 get the indices 0, 1 and 2.
        if (graph.vertices[i].edges.empty()) continue;
        graph.vertices[i].finalIndex = static_cast<int>(to.vertices.size());
        to.vertices.push_back(from.vertices[i]);
        to.normals.push_back(from.normals.at(i));
        for (int channel = 0; channel < kKeptChannels; ++channel)
            if (!from.uvs[channel].empty()) to.uvs[channel].push_back(from.uvs[channel].at(i));
    }
}

std::vector<int> TrianglesOf(MeshGraph& graph) {
    std::vector<int> triangles;
    // A face is reached through several edges and from both their ends; the flag lets it out once.
    for (const Vertice& vertex : graph.vertices)
        for (const Edge* edge : vertex.edges)
            for (Face* face : edge->faces)
                if (!std::exchange(face->emitted, true)) face->GetIndexes(triangles);
    return triangles;
}

}  // namespace

bool Simplify(MeshData& mesh, bool setDefaultEpsilon) {
    if (setDefaultEpsilon) {
        HasEqualPlanesThreshold = HasEqualPlanesThresholdDefault;
        IsParallelThreshold = IsParallelThresholdDefault;
    }
    MeshGraph graph(mesh);
    CollapseAll(graph);

    MeshData simpler{mesh.name};
    KeepVertices(graph, mesh, simpler);
    simpler.subMeshes = {TrianglesOf(graph)};
    // The work that can throw comes before the swap, so a failure leaves the mesh as it was.
    // Afterwards simpler holds the old mesh, hence the direction of the comparison.
    std::swap(mesh, simpler);
    return mesh.vertices.size() < simpler.vertices.size();
}

void CheckMeshAdequacy(const MeshData& mesh) {
    const std::vector<int> indices = AllTriangles(mesh);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        if (std::set{indices[i], indices[i + 1], indices[i + 2]}.size() < 3) Log::Info("Wrong triangles");
    Log::Info("verts: {} used verts: {}", mesh.vertices.size(),
              std::set(indices.begin(), indices.end()).size());
}

void SnapToGrid(MeshData& mesh, float gridDelta) {
    // Also keeps a zero step from being divided by. With a step of 0.25, 0.6 becomes 2.4 cells,
    // rounds to 2 and ends at 0.5.
    if (gridDelta < 0.00001f) return;
    const float cellsPerUnit = 1 / gridDelta;
    for (Vec3& vertex : mesh.vertices)
        for (int axis = 0; axis < 3; ++axis)
            vertex[axis] = std::nearbyint(vertex[axis] * cellsPerUnit) / cellsPerUnit;
}

void Weld(MeshData& mesh, float /*threshold*/, float bucketStep) {
    // The limit is on the squared length: 0.03 apart gives 0.0009 and passes, 0.04 gives 0.0016
    // and does not.
    const Welding welding(
        mesh.vertices, {.step = bucketStep, .margin = WeldGrid::kMargin},
        [&](int a, int b) { return (mesh.vertices[a] - mesh.vertices[b]).SqrLength() < 0.001f; });
    mesh = welding.Bare(mesh);
}

void PrepareMeshLowPoly(MeshData& mesh) {
    const std::vector<int> indices = AllTriangles(mesh);
    Log::Info("verticeList.Length: {}", mesh.vertices.size());
    Log::Info("triangleList.Length: {}", indices.size());
    if (mesh.vertices.empty()) return;

    MeshData flat{.name = mesh.name, .subMeshes = {{}}};
    for (int index : indices) {
        flat.subMeshes[0].push_back(static_cast<int>(flat.vertices.size()));
        flat.vertices.push_back(mesh.vertices.at(index));
    }
    // With no vertex shared between triangles, there are no neighbours to average with, so the
    // normals come out flat.
    flat.RecalculateNormals();
    mesh = std::move(flat);
}

std::vector<int> AllTriangles(const MeshData& mesh) {
    std::vector<int> all;
    for (const std::vector<int>& subMesh : mesh.subMeshes)
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

std::string Describe(Vec3 v) {
    return fmt::format("({}, {}, {})", Text::Fixed(v.x, 1), Text::Fixed(v.y, 1), Text::Fixed(v.z, 1));
}

}  // namespace vantoro::MeshColliderTools
