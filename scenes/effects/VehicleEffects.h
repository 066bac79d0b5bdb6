#pragma once

namespace vantoro {

class GCtrl;
class HoverCarControlCustom3;

/// Gives a vehicle that is being built, and has its wheels, its smoke, marks, sparks, explosion and sounds.
void AddVehicleEffects(HoverCarControlCustom3& controller);

/// The two ribbons that every vehicle writes to: tyre marks and the speed trail.
void BuildMarks(GCtrl& game);

}  // namespace vantoro
