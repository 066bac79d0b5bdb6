#include "editor/Viewport.h"

#include <imgui.h>

#include "editor/RoomDocument.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ShaderValues.h"
#include "track/LevelController.h"
#include "track/live/WorldLabel.h"
#include "track/tool/LevelRoomManager.h"

namespace vantoro {
namespace {

constexpr float kDegreesPerPixel = 0.3f, kPanPerPixel = 0.0012f, kZoomPerNotch = 0.88f;
constexpr float kClickSlack = 4;  // Pixels that a click may move and not be a drag.
constexpr float kAxisLength = 0.6f;

/// Where ImGui, which counts from the top, draws a point; nothing when it is behind the camera.
std::optional<ImVec2> OnScreen(const Camera& camera, Vec3 place) {
    const Vec3 point = camera.WorldToScreenPoint(place);
    if (point.z < camera.nearClip) return std::nullopt;
    return ImVec2(point.x, ImGui::GetIO().DisplaySize.y - point.y);
}

}  // namespace

Viewport::Viewport(RoomDocument& document) : document(document) {
    camera = SceneObject::Create("Camera").Add<Camera>();
    camera->fieldOfView = 50;
    camera->nearClip = 0.05f;
    camera->backgroundColor = Color::Hex(0x2A3147);
    SceneObject& sun = SceneObject::Create("Sun");
    sun.transform.SetRotation(Quat::Euler({55, -30, 0}));
    sun.Add<Light>();
    GlobalValues().SetColor("_AmbientColor", Color::Hex(0x8088A0));
}

void Viewport::Update() {
    if (!ImGui::GetIO().WantCaptureMouse) FollowMouse();
    const Quat turn = Quat::Euler({pitch, yaw, 0});
    camera->GetTransform().SetPose(focus - turn * kForward * distance, turn);
    DrawEdgePlaces();
    DrawLabels();
    DrawSelection();
}

void Viewport::LookAtAll() {
    std::vector<Vec3> places;
    for (int index = 0; index < document.Root().ChildCount(); ++index)
        places.push_back(document.Root().Child(index).transform.Position());
    const BoundingSphere all = BoundingSphere::FromPoints(places);
    focus = all.center;
    distance = 3 * all.radius + 2;
}

void Viewport::FollowMouse() {
    const ImGuiIO& io = ImGui::GetIO();
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Left, kClickSlack)) {
        yaw += io.MouseDelta.x * kDegreesPerPixel;
        pitch = Clamp(pitch + io.MouseDelta.y * kDegreesPerPixel, -89.f, 89.f);
    }
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Right) || ImGui::IsMouseDragging(ImGuiMouseButton_Middle))
        focus += camera->GetTransform().Rotation() * Vec3{-io.MouseDelta.x, io.MouseDelta.y, 0} *
                 (distance * kPanPerPixel);
    distance = Clamp(distance * std::pow(kZoomPerNotch, io.MouseWheel), 0.3f, 500.f);
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left) &&
        io.MouseDragMaxDistanceSqr[0] < kClickSlack * kClickSlack)
        document.SelectAlong(camera->ScreenPointToRay({io.MousePos.x, io.DisplaySize.y - io.MousePos.y}));
}

void Viewport::DrawLine(Vec3 from, Vec3 to, unsigned color, float thickness) const {
    const auto start = OnScreen(*camera, from), end = OnScreen(*camera, to);
    if (start && end) ImGui::GetBackgroundDrawList()->AddLine(*start, *end, color, thickness);
}

void Viewport::DrawText(Vec3 place, const char* text) const {
    if (const auto point = OnScreen(*camera, place))
        ImGui::GetBackgroundDrawList()->AddText(*point, IM_COL32_WHITE, text);
}

void Viewport::DrawSelection() const {
    if (!document.selected) return;
    const Transform& pose = document.selected->transform;
    const Vec3 origin = pose.Position();
    DrawLine(origin, origin + pose.Right() * kAxisLength, IM_COL32(255, 80, 80, 255), 3);
    DrawLine(origin, origin + pose.Up() * kAxisLength, IM_COL32(90, 230, 90, 255), 3);
    DrawLine(origin, origin + pose.Forward() * kAxisLength, IM_COL32(90, 150, 255, 255), 3);
}

void Viewport::DrawEdgePlaces() const {
    const LevelRoomManager& tool = document.tool;
    if (!tool.renderEdges) return;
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
        DrawText(label->GetTransform().Position(), label->text.c_str());
    const std::vector<RoomConnectPoint> points = document.tool.GetAllChildrenTiles().connectPoints;
    for (std::size_t index = 0; index < std::min<std::size_t>(2, points.size()); ++index)
        DrawText(points[index].position + Quat::Euler(points[index].rotation) * Vec3{0, 0.15f, 0.6f},
                 index == 0 ? "entry" : "exit");
}

}  // namespace vantoro
