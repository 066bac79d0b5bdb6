#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/UiElement.h"

namespace vantoro {

/// A jump to a pose, from which a rectangle eases back to rest.
struct UiMotion {
    float seconds = 0.25f;
    float scale = 1;  ///< About the rectangle's centre.
    float alpha = 1;
    Vec2 offset;
    float hold = 0;  ///< Seconds in the pose before the easing begins.
};

/// Plays short motions on a rectangle and its descendants. They move the picture, never the layout. While a
/// motion leaves them too faint to be seen, they take no input.
class UiAnimator : public UiElement {
public:
    static int TriggerId(std::string_view name);

    void AddMotion(std::string_view trigger, UiMotion motion);
    /// Starts that trigger's motion from its beginning. An unknown trigger does nothing.
    void SetTrigger(int id);
    bool IsPlaying() const;

    /// Played each time the object is shown.
    std::optional<UiMotion> entrance;

    void OnEnable() override;
    void Adjust(Placement& placement) override;

private:
    void Play(UiMotion motion);

    std::vector<std::pair<int, UiMotion>> motions;
    UiMotion playing{.seconds = 0};
    float startTime = 0;
};

}  // namespace vantoro
