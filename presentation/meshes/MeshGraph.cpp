/*
 * Links an indexed mesh into vertices, edges and faces that point at one another, and supplies the
 * tests and rewiring steps for collapsing its edges. The constructor copies the positions, then
 * adds the triangles, which share an edge wherever they use the same two vertices.
 * AssignLinearPosition classes a vertex by its creases and CanFollow reads the result, so it has
 * to run first. Reconnect and both Replace methods leave part of a link stale, which their caller
 * has to mend.
 */
#include "presentation/meshes/MeshGraph.h"

#include <algorithm>
#include <stdexcept>

#include "presentation/meshes/MeshColliderTools.h"

namespace vantoro::MeshColliderTools {
namespace {

// Compared with the squared length of a cross product of unit vectors, that is, a squared sine:
// 0.0001 means a sine of 0.01, or an angle of about 0.6 degrees.
constexpr float kDegenerate = 0.0001f;

const Edge& FirstOtherEdge(const Face& face, const Edge& edge) { return *face.edges[face.edges[0] == &edge]; }

}  // namespace

// A first crease gives its direction, further parallel ones change nothing, and one at an angle
// ends the search. A vertex midway along a cube's edge keeps that edge's direction, while the
// cube's corner ends with zero.
void Vertice::AssignLinearPosition() {
    for (const Edge* edge : edges) {
        if (edge->HasEqualPlanes()) continue;
        if (!linearPosition) {
            linearPosition = edge->Direction();
        } else if (!edge->IsParallel(*linearPosition)) {
            linearPosition = Vec3{};
            return;
        }
    }
}

// A vertex on a crease may slide along that crease but not off it, and a corner may not move at
// all.
bool Vertice::CanFollow(const Edge& transportEdge) const {
    if (IsStatic() || (linearPosition && !transportEdge.IsParallel(*linearPosition))) return false;
    const Vec3 target = transportEdge.GetOpposite(*this).position;
    // The transport edge's own faces are left out because the slide squashes them flat anyway. The
    // others survive, so none of them may turn over or become a sliver.
    for (const Edge* edge : edges)
        for (const Face* face : edge->faces)
            if (!std::ranges::count(transportEdge.faces, face) && face->MoveWouldFlip(*this, target))
                return false;
    return true;
}

Edge* Vertice::GetExistingConnectingEdge(const Vertice& other) const {
    const auto found =
        std::ranges::find_if(edges, [&](Edge* edge) { return &edge->GetOpposite(*this) == &other; });
    return found == edges.end() ? nullptr : *found;
}

// A border edge, or one shared by three or more faces, counts as a crease, which keeps the mesh's
// outline in place. For two faces, the test is how far the second one's other edge rises out of
// the first one's plane.
bool Edge::HasEqualPlanes() const {
    if (faces.size() != 2) return false;
    const auto across = [&](int face) {
        return FirstOtherEdge(*faces[face], *this).Direction().Normalized();
    };
    // Of unit vectors: two short edges would give a zero normal, and every crease would pass for flat.
    const Vec3 normal = Cross(Direction().Normalized(), across(0)).Normalized();
    return std::abs(Dot(normal, across(1))) < HasEqualPlanesThreshold;
}

// The cross product of unit vectors has the sine of their angle as its length, so opposite
// directions count as parallel too. Comparing squares saves a root.
bool Edge::IsParallel(Vec3 direction) const {
    return Cross(Direction().Normalized(), direction.Normalized()).SqrLength() <
           IsParallelThreshold * IsParallelThreshold;
}

Face& Edge::GetOpposite(const Face& face) const {
    if (faces.size() != 2)
        throw std::runtime_error("Collapsing an edge with only 1 face into another. This is not supported.");
    return *faces[faces[0] == &face];
}

// The old vertex still lists this edge afterwards, so the caller has to disconnect it. If
// oldVertice is not the first end, the second is replaced without a check.
void Edge::Reconnect(const Vertice& oldVertice, Vertice& newVertice) {
    vertices[vertices[0] != &oldVertice] = &newVertice;
    newVertice.edges.push_back(this);
}

// Changes this edge's list alone; the faces' own edge slots stay as they were.
void Edge::Replace(Face& oldFace, Face& newFace) { std::ranges::replace(faces, &oldFace, &newFace); }

void Edge::DisconnectIncludingFaces() {
    vertices = {};
    for (Face* face : faces) face->Disconnect();
    faces.clear();
}

// Afterwards `beyond` borders on `target` where it bordered on `moved`, and `target` lists
// `beyond` where it listed `face`. The ends of `moved` forget it, but `moved` and `face` keep
// their own pointers.
void Edge::CollapseEdge(Edge& moved, Edge& target, Face& face) {
    try {
        // Looked up before anything is rewired, so an edge without exactly two faces throws while
        // the graph is still whole.
        Face& beyond = moved.GetOpposite(face);
        beyond.Replace(moved, target);
        target.Replace(face, beyond);
        for (Vertice* end : moved.vertices) end->DisconnectFrom(moved);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + "\n" + Describe(moved.vertices[0]->position) +
                                 " <--> " + Describe(moved.vertices[1]->position));
    }
}

Edge& Face::GetOpposite(const Vertice& vertex) const {
    for (Edge* edge : edges)
        if (edge && !edge->Contains(vertex)) return *edge;
    throw std::runtime_error("A face seems to have three edges that all share a given vertice.");
}

// Unlike the search by vertex, this one needs all three edge slots to be set, so it must not be
// called on a disconnected face.
Vertice& Face::GetOpposite(const Edge& edge) const {
    for (const Edge* own : edges)
        for (Vertice* vertex : own->vertices)
            if (vertex && !edge.Contains(*vertex)) return *vertex;
    throw std::runtime_error("A face seems to have three edges that all share a vertice with a given edge.");
}

void Face::Replace(Edge& oldEdge, Edge& newEdge) { std::ranges::replace(edges, &oldEdge, &newEdge); }

// Compares the face's normal before and after the move, with the opposite edge held still. A
// sliver on either side has no dependable normal, so it counts as a flip and blocks the move.
bool Face::MoveWouldFlip(const Vertice& vertex, Vec3 to) const {
    const Edge& base = GetOpposite(vertex);
    const auto normalWith = [&](Vec3 corner) {
        return Cross((corner - base.vertices[0]->position).Normalized(), base.Direction().Normalized());
    };
    const Vec3 before = normalWith(vertex.position), after = normalWith(to);
    return before.SqrLength() < kDegenerate || after.SqrLength() < kDegenerate || Dot(before, after) < 0;
}

void Face::GetIndexes(std::vector<int>& results) const {
    // The corner opposite bc is a, opposite ac is b and opposite ab is c, so going backwards gives
    // a, b, c. Replace keeps an edge's slot, and with it the winding.
    for (int edge : {2, 1, 0}) results.push_back(GetOpposite(*edges[edge]).finalIndex);
}

MeshGraph::MeshGraph(const MeshData& mesh) {
    // All positions go in before the first face, because edges store pointers to these elements
    // and a growing vector would move them.
    for (Vec3 position : mesh.vertices) vertices.push_back({position});
    // One or two indices left over at the end are ignored: seven indices give two faces.
    for (const std::vector<int>& triangles : mesh.subMeshes)
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) AddFace(triangles, first);
}

void MeshGraph::AddFace(const std::vector<int>& triangles, std::size_t first) {
    Vertice &a = vertices.at(triangles[first]), &b = vertices.at(triangles[first + 1]),
            &c = vertices.at(triangles[first + 2]);
    // A triangle that names a vertex twice would get an edge from that vertex to itself, and the
    // searches for an opposite corner rely on three distinct ones.
    if (&a == &b || &a == &c || &b == &c)
        throw std::runtime_error(
            "A face seems to have three edges that all share a vertice with a given edge.");
    faces.push_back({{&GetConnectingEdge(a, b), &GetConnectingEdge(a, c), &GetConnectingEdge(b, c)}});
    for (Edge* edge : faces.back().edges) edge->faces.push_back(&faces.back());
}

// Reusing the edge in either direction is what makes two triangles neighbours. A new one is
// registered with both ends, so a later search finds it from either. Its address stays good
// because a deque does not move its elements when it grows at the back.
Edge& MeshGraph::GetConnectingEdge(Vertice& a, Vertice& b) {
    if (Edge* existing = a.GetExistingConnectingEdge(b)) return *existing;
    edges.push_back({{&a, &b}});
    a.edges.push_back(&edges.back());
    b.edges.push_back(&edges.back());
    return edges.back();
}

}  // namespace vantoro::MeshColliderTools
