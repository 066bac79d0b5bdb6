#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"

namespace vantoro {

class Camera;
class RoomDocument;

/// The 3D view: a camera that orbits a point, picking by click, and what is drawn over the scene.
class Viewport {
public:
    explicit Viewport(RoomDocument& document);

    /// Within an ImGui frame.
    void Update();
    void LookAtAll();

    Vec3 focus;

private:
    void FollowMouse();
    void DrawLine(Vec3 from, Vec3 to, unsigned color, float thickness) const;
    void DrawText(Vec3 place, const char* text) const;
    void DrawSelection() const;
    void DrawEdgePlaces() const;
    void DrawLabels() const;

    RoomDocument& document;
    Ref<Camera> camera;
    float yaw = -35, pitch = 35;  // Degrees.
    float distance = 9;           // Tiles.
};

}  // namespace vantoro
