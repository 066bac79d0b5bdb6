#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantoro {

class Button;
class Label;

/// Credits and links.
class AboutPanelScript : public Component {
public:
    void setStrings();
    static void RateButtonTouched();
    void RateButtonTouchedNonStatic() const { RateButtonTouched(); }
    /// Takes "quelmar", the artist's key, "privacyPolicy", or else an address.
    void OpenURL(const std::string& buttonStr) const;
    static void OpenPrivacyPolicyLink();
    void CopyAudioMusicToClipboardButtonTouched() const;

    // From assets/about.json. The two button strings are web domains, without a scheme.
    std::string quelmarTextString = "Quelmar", quelmarButtonString;
    std::string artistTextString, artistButtonString, artistKey;
    std::string musicCredits;
    static inline std::string storePage, privacyPolicy;

    Ref<Button> rateButton, quelmarButton, artistButton, PrivacyPolicyButton, CopyToClipboardButton,
        BackButton;
    Ref<Label> createdByText, quelmarText, withHelpOfText, artistText, musicAudioText, MonetizeVideoText;

    void OnEnable() override;
    void OnFirstFrame() override;
};

}  // namespace vantoro
