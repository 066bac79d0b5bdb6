/*
 * Lays a service's screen over the game's, borrowing the focus and handing it back on closing.
 */
#include "services/ServiceScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"

namespace vantoro {

void ServiceScreen::OnCreate() {
    // Closing the earlier screen first restores its focus, so Ui::Selected() below does not find a
    // control of that screen.
    if (current) current->Close();
    current = this;
    earlierFocus = Ui::Selected();
}

void ServiceScreen::OnFirstFrame() { firstFocus->Select(); }

void ServiceScreen::OnUpdate(float) {
    if (Input::Pressed(Key::Escape) || Input::Pressed(GamepadButton::East)) Close();
}

void ServiceScreen::Close() {
    // A second call stops here, so `closed` is raised once.
    if (!GetObject().ActiveSelf()) return;
    GetObject().SetActive(false);
    GetObject().Destroy();
    if (earlierFocus) earlierFocus->Select();
    closed.Invoke();
}

}  // namespace vantoro
