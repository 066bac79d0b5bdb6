#pragma once

#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"

namespace vantoro {

struct MeshData;

/// A line at every whole tile around its object, just under the road, fading into the camera's background.
/// The x axis is red and the z axis blue.
class GroundGrid : public MeshRenderer {
public:
    GroundGrid();

    void BeforeDraw(const Camera& camera) override;

private:
    void AddStroke(MeshData& lines, const Camera& camera, Vec3 from, Vec3 along, Color color) const;
};

}  // namespace vantoro
