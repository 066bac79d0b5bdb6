#pragma once

namespace vantoro {

class Data;
class HoverCarControlCustom3;
class SceneObject;

/// Makes an inactive object drive as `handling` (assets/vehicles/handling.json) says: gives it a body, a
/// hull, hover points and the controller. What is seen and heard of the vehicle is added afterwards.
HoverCarControlCustom3& AddHandling(SceneObject& vehicle, const Data& handling);

}  // namespace vantoro
