#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vantoro {

class Label;
class UiImage;

/// One short message at a time over the game: fully visible for a while, then fading. Times are seconds.
class Toast : public Component {
public:
    static constexpr float timeWithFullAlphaDefault = 2, timeForFadeDefault = 1;

    /// Replaces the current message.
    static void Show(std::string_view message, float timeWithFullAlphaCustom = timeWithFullAlphaDefault,
                     float timeForFadeCustom = timeForFadeDefault, bool updateInRealTime = false);
    /// Adds a line to the current message.
    static void ShowAppend(std::string_view message, float timeWithFullAlphaCustom = timeWithFullAlphaDefault,
                           bool updateInRealTime = false);
    static void ShowAppendInDebug(std::string_view message,
                                  float timeWithFullAlphaCustom = timeWithFullAlphaDefault,
                                  bool updateInRealTime = false);
    /// Ends the message, or with `abilityToUnhide` parks it until Unhide or the next Show.
    static void Hide(bool abilityToUnhide);
    static void Unhide();
    static void StartRealTimeUpdate();
    /// Empty once the message has faded.
    static std::string_view Message();

    Ref<Label> text;

    void OnCreate() override;
    void OnUpdate(float deltaTime) override;

private:
    static inline Ref<Toast> selfScript;

    void Step(float elapsed);
    void SetStrength(float strength);

    Ref<UiImage> background;
    float initialBckgAlpha = 1, initialTextAlpha = 1;
    float timeForFade = timeForFadeDefault, timeLeft = 0;
    bool hidden = false, updateInRealTime = false;
};

}  // namespace vantoro
