/*
 * Turns mouse input into an orbiting camera and paints labels, axes and markers over the scene
 * through ImGui's background draw list. Update reads the mouse first, then places the camera from
 * focus, yaw, pitch and distance, and only then draws, so the overlays are projected with this
 * frame's pose. Drawing goes from a place in the scene to a point on the screen and leaves out
 * what lies nearer than the near plane; picking goes the other way, from the mouse to a ray that
 * the document tests.
 */
#include "editor/Viewport.h"

#include <imgui.h>

#include "editor/GroundGrid.h"
#include "editor/RoomDocument.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/resources/Material.h"
#include "engine/render/resources/ShaderValues.h"
#include "track/LevelController.h"
#include "track/live/WorldLabel.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

constexpr float kDegreesPerPixel = 0.3f, kZoomPerNotch = 0.88f;
constexpr float kClickSlack = 4;                            // Pixels that a click may move and not be a drag.
constexpr float kAxisLength = 0.6f, kLabelDistance = 1.2f;  // Tiles.
constexpr ImU32 kAxisColors[] = {IM_COL32(255, 80, 80, 255), IM_COL32(90, 230, 90, 255),
                                 IM_COL32(90, 150, 255, 255)};
// Indexed by role, like endPaints, so both need the same length and order.
constexpr std::pair<const char*, Color> kEnds[] = {{"Entry", Color::Hex(0x4DFF88)},
                                                   {"Exit", Color::Hex(0xFF9A3D)},
                                                   {"Spare connect point", Color::Hex(0xB0B8C8)}};

/// Where ImGui, which counts from the top, draws a point; nothing when it is behind the camera.
std::optional<ImVec2> OnScreen(const Camera& camera, Vec3 place) {
    const Vec3 point = camera.WorldToScreenPoint(place);
    if (point.z < camera.nearClip) return std::nullopt;
    // With a window 800 high, a point 100 above the bottom edge is drawn at 700 from the top.
    return ImVec2(point.x, ImGui::GetIO().DisplaySize.y - point.y);
}

}  // namespace

Viewport::Viewport(RoomDocument& document) : document(document) {
    camera = SceneObject::Create("Camera").Add<Camera>();
    camera->fieldOfView = 50;
    camera->nearClip = 0.05f;
    camera->backgroundColor = Color::Hex(0x2A3147);
    ground = SceneObject::Create("Ground");
    ground->Add<GroundGrid>();
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform.SetRotation(Quat::Euler({55, -30, 0}));
    sun.Add<Light>();
    GlobalValues().SetColor("_AmbientColor", Color::Hex(0x8088A0));
}

void Viewport::Update(Vec2 offCentre) {
    // While an ImGui panel has the mouse, drags, clicks and the wheel must not move the view as
    // well.
    if (!ImGui::GetIO().WantCaptureMouse) FollowMouse();
    PlaceCamera(offCentre);
    ground->transform.SetPosition(focus);
    DrawEdgePlaces();
    DrawLabels();
    ShowEnds();
    DrawSelection();
}

void Viewport::PlaceCamera(Vec2 offCentre) {
    const Quat turn = Quat::Euler({pitch, yaw, 0});
    const Vec2 aside = offCentre * TilesPerPixel();
    // The camera moves against the offset, so the focus appears shifted with it. At 0.01 tiles a
    // pixel, an offset of (100, 0) puts the camera 1 tile to its left, which shows the focus 100
    // pixels right of the middle.
    camera->GetTransform().SetPose(focus - turn * Vec3{aside.x, aside.y, distance}, turn);
}

/// At the focus.
float Viewport::TilesPerPixel() const {
    // The height in view at a distance d is 2 d tan(fov / 2). For 50 degrees, 6 tiles and a window
    // 1000 high that is about 5.6 tiles, or 0.0056 a pixel.
    return 2 * distance * std::tan(camera->fieldOfView / 2 * kDegToRad) / ImGui::GetIO().DisplaySize.y;
}

void Viewport::LookAtAll() {
    std::vector<Vec3> places;
    for (int index = 0; index < document.Root().ChildCount(); ++index)
        places.push_back(document.Root().Child(index).transform.Position());
    const BoundingSphere all = BoundingSphere::FromPoints(places);
    focus = all.center;
    // Only the positions of the root's direct children count, not their size. The added 5 keeps
    // the camera off the focus when the radius is 0; a radius of 10 gives 35.
    distance = 3 * all.radius + 5;
}

void Viewport::FollowMouse() {
    const ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Left, kClickSlack)) {
        yaw += io.MouseDelta.x * kDegreesPerPixel;
        // Stopping short of 90 degrees keeps the view from tipping over the pole.
        pitch = Clamp(pitch + io.MouseDelta.y * kDegreesPerPixel, -89.f, 89.f);
    }
    // The focus moves against the mouse in the camera's plane, so the scene seems to be dragged
    // along. ImGui's y grows downward, so it already has the opposite sign.
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Right) || ImGui::IsMouseDragging(ImGuiMouseButton_Middle))
        focus +=
            camera->GetTransform().Rotation() * Vec3{-io.MouseDelta.x, io.MouseDelta.y, 0} * TilesPerPixel();
    // A notch scales the distance, so zooming is equally quick near and far: 6 becomes 5.28 one
    // way and about 6.82 the other. Without wheel movement the factor is 1.
    distance = Clamp(distance * std::pow(kZoomPerNotch, io.MouseWheel), 0.3f, 500.f);
    // A click is a release whose pointer never strayed 4 pixels from the press, compared as
    // squares, so going out and coming back is still a drag. The y is flipped because the camera
    // counts from the bottom.
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) &&
        io.MouseDragMaxDistanceSqr[0] < kClickSlack * kClickSlack)
        document.SelectAlong(camera->ScreenPointToRay({io.MousePos.x, io.DisplaySize.y - io.MousePos.y}));
}

void Viewport::DrawLine(Vec3 from, Vec3 to, unsigned color, float thickness) const {
    const auto start = OnScreen(*camera, from), end = OnScreen(*camera, to);
    // A line with one end behind the camera is left out whole, not clipped.
    if (start && end) ImGui::GetBackgroundDrawList()->AddLine(*start, *end, color, thickness);
}

void Viewport::DrawText(Vec3 place, const char* text, unsigned color) const {
    const auto point = OnScreen(*camera, place);
    if (!point) return;
    const ImVec2 size = ImGui::CalcTextSize(text), corner{point->x - size.x / 2, point->y - size.y / 2};
    ImDrawList& overlay = *ImGui::GetBackgroundDrawList();
    // The draw list paints in the order of the calls, so the box has to go in before the text.
    overlay.AddRectFilled({corner.x - 4, corner.y - 1}, {corner.x + size.x + 4, corner.y + size.y + 2},
                          IM_COL32(18, 20, 28, 200), 3);
    overlay.AddText(corner, color, text);
}

void Viewport::DrawSelection() const {
    if (!document.selected) return;
    const Transform& pose = document.selected->transform;
    const Vec3 origin = pose.Position();
    DrawLine(origin, origin + pose.Right() * kAxisLength, kAxisColors[0], 3);
    DrawLine(origin, origin + pose.Up() * kAxisLength, kAxisColors[1], 3);
    DrawLine(origin, origin + pose.Forward() * kAxisLength, kAxisColors[2], 3);
}

void Viewport::DrawEdgePlaces() const {
    const LevelRoomManager& tool = document.tool;
    if (!tool.renderEdges) return;
    // The scale is a diameter. A point half of it to the camera's right falls on the rim, so the
    // difference in x is the radius in pixels and shrinks with distance.
    const Vec3 radius = camera->GetTransform().Right() * (tool.edgeScaleRenderSphere / 2);
    for (Vec3 place : tool.edgesArray) {
        const auto middle = OnScreen(*camera, place), rim = OnScreen(*camera, place + radius);
        if (middle && rim)
            ImGui::GetBackgroundDrawList()->AddCircleFilled(*middle, rim->x - middle->x,
                                                            IM_COL32(255, 110, 220, 255));
    }
}

void Viewport::DrawLabels() const {
    for (const WorldLabel* label : document.level.GetObject().GetAllInChildren<WorldLabel>())
        DrawText(label->GetTransform().Position(), label->text.c_str(), IM_COL32_WHITE);
}

// Only its place among the connect points makes one the entry or the exit.
void Viewport::ShowEnds() {
    std::size_t count = 0;
    for (SceneObject* point : document.ConnectPoints()) {
        // The roles run 0, 1, 2, 2 and so on: every point after the second is a spare one.
        const std::size_t role = std::min(count++, endPaints.size() - 1);
        const auto& [name, color] = kEnds[role];
        std::shared_ptr<Material>& paint = point->Get<MeshRenderer>()->material;
        // Cloned once for each role and then shared by its points, so the material they came with
        // keeps its colour.
        if (!endPaints[role]) {
            endPaints[role] = paint->Clone();
            endPaints[role]->SetColor("_EmissionColor", color);
        }
        paint = endPaints[role];
        point->name = name;
        DrawText(point->transform.Position() + point->transform.Forward() * kLabelDistance, name,
                 ImColor(color.r, color.g, color.b));
    }
}

}  // namespace vantoro
