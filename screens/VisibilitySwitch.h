#pragma once

#include "engine/ui/layout/CanvasGroup.h"

namespace vantoro {

/// Hides a part of the interface while its own object is inactive. The hidden panels stay active, so their
/// clocks, countdowns and count-ups go on.
class VisibilitySwitch : public Component {
public:
    explicit VisibilitySwitch(Ref<CanvasGroup> group) : group(group) {}

    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) {
        if (!group) return;
        group->alpha = shown ? 1 : 0;
        group->interactable = shown;
    }

    Ref<CanvasGroup> group;
};

}  // namespace vantoro
