#pragma once

#include <array>
#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"

namespace vantoro {

class Camera;
class Material;
class RoomDocument;
class SceneObject;

/// The 3D view: a camera that orbits a point, picking by click, and what is drawn over the scene.
class Viewport {
public:
    explicit Viewport(RoomDocument& document);

    /// Within an ImGui frame. The focus shows this many pixels right of and above the window's middle.
    void Update(Vec2 offCentre);
    void LookAtAll();

    Vec3 focus;

private:
    void FollowMouse();
    void PlaceCamera(Vec2 offCentre);
    float TilesPerPixel() const;
    void DrawLine(Vec3 from, Vec3 to, unsigned color, float thickness) const;
    void DrawText(Vec3 place, const char* text, unsigned color) const;
    void DrawSelection() const;
    void DrawEdgePlaces() const;
    void DrawLabels() const;
    void ShowEnds();

    RoomDocument& document;
    Ref<Camera> camera;
    Ref<SceneObject> ground;
    std::array<std::shared_ptr<Material>, 3> endPaints;  // Of the entry, the exit and any others.
    float yaw = -35, pitch = 35;                         // Degrees.
    float distance = 6;                                  // Tiles.
};

}  // namespace vantoro
