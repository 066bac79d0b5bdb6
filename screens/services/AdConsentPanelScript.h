#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// The question about personalised ads, asked once, on a phone's first start.
class AdConsentPanelScript : public Component {
public:
    void SetStrings();
    /// Saves the answer and goes on to the main menu.
    void ConsentConfirmForPersonalizedAds(bool confirm);

    Ref<Label> text1, text2;
    Ref<Button> yesButton, noButton;

    void OnFirstFrame() override;
};

}  // namespace vantoro
