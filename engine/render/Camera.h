#pragma once

#include <memory>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/platform/Display.h"
#include "engine/render/Listed.h"

namespace vantoro {

class Material;
class RenderTexture;

/// Draws the world from its object's pose, looking along +z. Of the live cameras without a target only the
/// one of the highest order is drawn, since it would cover the others.
class Camera : public Listed<Camera> {
public:
    /// The live camera that draws to the screen, or null.
    static Camera* Main();

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearClip = 0.3f, farClip = 1000;
    int order = 0;
    unsigned cullingMask = ~0u;     ///< One bit for each layer that is drawn.
    std::shared_ptr<Material> sky;  ///< Without one the background colour shows.
    Color backgroundColor = kBlack;
    std::shared_ptr<RenderTexture> target;  ///< Null is the screen.
    bool depthTexture = false;              ///< Transparent materials and effects may sample uSceneDepth.
    bool drawEdges = false;                 ///< Meshes get their creases drawn as lines.
    /// World to clip space, to cull with in place of the camera's own view.
    std::optional<Mat4> cullingMatrix;

    PixelSize Size() const;
    float Aspect() const;
    Mat4 WorldToView() const;
    Mat4 Projection() const;
    /// Pixels from the bottom left, and the distance along the view in z.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
};

/// A component on a camera's object that takes part in its drawing while live.
class CameraHook : public Component {
public:
    virtual void BeforeCull(Camera&) {}
};

/// Reworks a camera's picture. A camera's live effects run in the order they were added to its object.
/// The scene is drawn into a temporary texture only when one of them needs that, and the last such effect
/// writes to the screen.
class ImageEffect : public CameraHook {
public:
    enum class Work {
        None,     ///< It would change nothing this frame.
        InPlace,  ///< It only draws over the picture, so its source and destination are the same.
        Copy,     ///< It reads the source to fill the destination.
    };

    virtual Work Needs() const { return Work::Copy; }
    /// Null stands for the screen.
    virtual void Render(const std::shared_ptr<RenderTexture>& source, RenderTexture* destination) = 0;
};

}  // namespace vantoro
