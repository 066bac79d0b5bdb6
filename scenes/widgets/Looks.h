#pragma once

#include <memory>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/draw/UiShape.h"

/// The shapes of the interface, and its controls' colours in each state.
namespace vantoro::Looks {

UiShape PanelShape();
UiShape PlateShape();
/// A control's outline. Its colours come from its look.
UiShape ControlShape();
UiShape FocusRing();

std::shared_ptr<const ControlLook> Normal();
std::shared_ptr<const ControlLook> Primary();
/// For a whole row, which lights up but is no button to look at.
std::shared_ptr<const ControlLook> Quiet();

}  // namespace vantoro::Looks
