#pragma once

#include <map>

#include "engine/scene/Template.h"
#include "track/placement/LevelRoomAdded.h"

namespace vantoro {

class LevelController;

/// A debugging aid that marks the spheres of each placed room. With every switch off it does nothing.
class LevelControllerVisualizeBounds : public Component {
public:
    void VisualizeSphereBoundsOfAddedRoom(const LevelRoomAdded& room);
    void ClearVisualizationBounds(int roomIndex);
    void ClearVisualizationBounds();

    bool VisualizeRoomBounds = false, VisualizeRoomTilesBounds = false;
    bool VisualizeRoomNextConnectPointBounds = false, VisualizeRoomSOIndex = false;

    Ref<LevelController> levelController;
    Template BoundingSphereTemplate, BoundingSphere2Template;  ///< One unit across. The second marks exits.
    Template RoomSoIndexWorldSpaceTextTemplate;                ///< With a WorldLabel.
    Ref<SceneObject> WorldSpaceUICanvasTransform;

    /// The markers, by RoomIndex.
    std::map<int, std::vector<Ref<SceneObject>>> visualBoundsMultiValueDictionary;

    void OnOriginShift(Vec3 offset) override;

private:
    void AddLabel(const LevelRoomAdded& room);
    void AddTileSpheres(const LevelRoomAdded& room);
    void AddSphere(const LevelRoomAdded& room, const Template& marker, Vec3 center, Vec3 radii);
};

}  // namespace vantoro
