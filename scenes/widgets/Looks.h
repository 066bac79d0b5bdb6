#pragma once

#include <memory>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/draw/Shape.h"

/// The shapes of the interface, and its controls' colours in each state.
namespace vantoro::Looks {

Shape PanelShape();
Shape PlateShape();
/// A control's outline. Its colours come from its look.
Shape ControlShape();
Shape FocusRing();

std::shared_ptr<const ControlLook> Normal();
std::shared_ptr<const ControlLook> Primary();
/// For a whole row, which lights up but is no button to look at.
std::shared_ptr<const ControlLook> Quiet();

}  // namespace vantoro::Looks
