/*
 * Holds the helpers that the panel builders share. Localized goes through Composed, which attaches
 * a LiveText, and BackHeader combines Localized with Bound.
 */
#include "scenes/panels/Panels.h"

#include "engine/base/Text.h"
#include "screens/LiveText.h"
#include "screens/ScreenCtrl.h"

namespace vantoro {

Label& Localized(Label& label, const std::string& text) {
    // Keeps a reference, not a copy, so a change of language shows in the text. The string must
    // therefore outlive the label; a temporary would leave the reference dangling.
    return Composed(label, [&text] { return Text::Upper(text); });
}

Label& Composed(Label& label, std::function<std::string()> compose) {
    label.GetObject().Add<LiveText>(std::move(compose));
    return label;
}

Button& Bound(Button& button, ScreenCtrl& screens, void (ScreenCtrl::*handler)()) {
    // Stores the address of the controller, which has to stay alive as long as the button can be
    // clicked.
    button.onClick.Add(screens, std::bind_front(handler, &screens));
    return button;
}

UiRect& ShadedScreen(UiRect& parent, std::string name) {
    UiRect& screen = Widgets::Screen(parent, std::move(name), false);
    Widgets::Fill(screen, "Shade", Palette::kNight.WithAlpha(0.3f)).Rect().Stretch(-100);
    return screen;
}

UiShape& AddGlass(UiRect& rect) {
    // Replaces the whole shape of an image that is already there, and returns the stored one for
    // further changes.
    return rect.GetObject().GetOrAdd<UiImage>().shape = {.fill = Palette::kNight.WithAlpha(0.72f),
                                                         .border = Palette::kLine,
                                                         .borderWidth = 1.5f,
                                                         .chamfer = 14};
}

Widgets::Header BackHeader(UiRect& panel, ScreenCtrl& screens, const std::string& title) {
    const Widgets::Header header = Widgets::HeaderRow(panel);
    Bound(header.back, screens, &ScreenCtrl::BackButtonTouched);
    Localized(header.title, title);
    return header;
}

}  // namespace vantoro
