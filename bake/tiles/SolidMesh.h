#pragma once

#include "bake/tiles/Facet.h"
#include "track/rooms/TrackTileType.h"

namespace vantoro {

/// A level band of bright trim round a part.
struct Stripe {
    float bottom, top;
};

/// A convex part of a model: the hull of its points.
struct Part {
    Polygon points;
    Surface surface = Surface::Body;
    std::vector<Stripe> stripes;
    float frame = 0;  ///< Every face is edged with trim over this share of the way to its middle.
};

struct Model {
    std::vector<Part> parts;
    int shards = 4;
};

/// For every kind that is not a road or empty.
Model ModelOf(TrackTileType type);
MeshData SolidMesh(const Model& model, int seed);
MeshData SolidCollider(const Model& model);

}  // namespace vantoro
