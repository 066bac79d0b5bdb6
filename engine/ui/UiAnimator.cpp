/*
 * Holds named motions and plays one at a time on its rectangle. Playing stores a motion and its
 * start time; Adjust then works out the pose from the clock alone, so nothing is stepped per frame
 * and a new motion simply replaces the old one.
 */
#include "engine/ui/UiAnimator.h"

#include <functional>

#include "engine/base/Time.h"

namespace vantoro {
namespace {

constexpr float kSeen = 0.25f;  // Of the full opacity.

}  // namespace

int UiAnimator::TriggerId(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>{}(name));
}

void UiAnimator::AddMotion(std::string_view trigger, UiMotion motion) {
    motions.emplace_back(TriggerId(trigger), motion);
}

void UiAnimator::SetTrigger(int id) {
    for (const auto& [trigger, motion] : motions)
        if (trigger == id) Play(motion);
}

bool UiAnimator::IsPlaying() const {
    return playing.seconds > 0 && Time::Real() - startTime < playing.seconds;
}

void UiAnimator::OnEnable() {
    UiElement::OnEnable();
    if (entrance) Play(*entrance);
}

void UiAnimator::Play(UiMotion motion) {
    playing = motion;
    // A hold puts the start in the future. Until then Adjust clamps the progress to 0, which keeps
    // the full pose.
    startTime = Time::Real() + motion.hold;
}

void UiAnimator::Adjust(Placement& placement) {
    if (!IsPlaying()) return;
    const float left = 1 - Clamp01((Time::Real() - startTime) / playing.seconds);
    const float strength = left * left;
    const float scale = Lerp(1.f, playing.scale, strength);
    // Scaling about the centre: at scale 0.5 a centre of 100 needs a shift of 50, as 100 * 0.5 +
    // 50 = 100. The inherited zoom applies to that too, so the shift must be worked out before
    // zoom changes.
    placement.shift += (placement.area.Centre() * (1 - scale) + playing.offset * strength) * placement.zoom;
    placement.zoom *= scale;
    const float fade = Lerp(1.f, playing.alpha, strength);
    placement.fade *= fade;
    placement.appearing |= fade < kSeen;
}

}  // namespace vantoro
