#pragma once

namespace vantoro {

/// What the game uses scene objects' layers for.
namespace Layers {
inline constexpr int kInterface = 5;
inline constexpr int kSmoke = 9;     ///< Drawn by the smoke camera while that is on.
inline constexpr int kVehicle = 11;  ///< The hover casts pass through it.
inline constexpr int kTiles = 13;    ///< Can turn see-through in front of the camera.
}  // namespace Layers

namespace Tags {
inline constexpr char kVehicle[] = "Vehicle";
inline constexpr char kCheckpointTrigger[] = "CheckpointTrigger";
inline constexpr char kAccelerateArrow[] = "AccelerateArrow";
inline constexpr char kDiamond[] = "Diamond";
inline constexpr char kRoomConnectPoint[] = "RommConnectPoint";
}  // namespace Tags

}  // namespace vantoro
