#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/assets/MeshData.h"

/// A mesh as linked vertices, edges and faces: what the simplifier works on.
namespace vantoro::MeshColliderTools {

struct Edge;
struct Face;

struct Vertice {
    Vec3 position;
    std::vector<Edge*> edges;  ///< Empty once the vertex is removed.
    int finalIndex = -1;
    /// Nothing inside a flat region, the direction of a straight crease, or zero at a corner.
    std::optional<Vec3> linearPosition;

    bool IsStatic() const { return linearPosition == Vec3{}; }
    void AssignLinearPosition();
    /// Whether it can slide to the edge's other end without changing the shape.
    bool CanFollow(const Edge& transportEdge) const;
    Edge* GetExistingConnectingEdge(const Vertice& other) const;
    void DisconnectFrom(const Edge& edge) { std::erase(edges, &edge); }
    void Disconnect() { edges.clear(); }
};

struct Edge {
    std::array<Vertice*, 2> vertices;
    std::vector<Face*> faces;

    Vec3 Direction() const { return vertices[1]->position - vertices[0]->position; }
    bool HasEqualPlanes() const;
    bool IsParallel(Vec3 direction) const;
    bool Contains(const Vertice& vertex) const { return vertices[0] == &vertex || vertices[1] == &vertex; }
    Vertice& GetOpposite(const Vertice& vertex) const { return *vertices[vertices[0] == &vertex]; }
    /// Throws unless the edge has exactly two faces.
    Face& GetOpposite(const Face& face) const;
    void Reconnect(const Vertice& oldVertice, Vertice& newVertice);
    void Replace(Face& oldFace, Face& newFace);
    void DisconnectIncludingFaces();
    /// Folds `face` flat: `target` takes the place of `moved` in the face beyond it.
    static void CollapseEdge(Edge& moved, Edge& target, Face& face);
};

struct Face {
    std::array<Edge*, 3> edges;  ///< Of the corners a, b and c: ab, ac and bc.
    bool emitted = false;

    Edge& GetOpposite(const Vertice& vertex) const;
    Vertice& GetOpposite(const Edge& edge) const;
    void Replace(Edge& oldEdge, Edge& newEdge);
    bool MoveWouldFlip(const Vertice& vertex, Vec3 to) const;
    /// Appends its corners' final indices, wound as they came.
    void GetIndexes(std::vector<int>& results) const;
    void Disconnect() { edges = {}; }
};

/// Owns them all. Vertices that coincide stay apart.
class MeshGraph {
public:
    explicit MeshGraph(const MeshData& mesh);
    MeshGraph(const MeshGraph&) = delete;

    std::vector<Vertice> vertices;

private:
    void AddFace(const std::vector<int>& triangles, std::size_t first);
    Edge& GetConnectingEdge(Vertice& a, Vertice& b);

    std::deque<Edge> edges;
    std::deque<Face> faces;
};

}  // namespace vantoro::MeshColliderTools
