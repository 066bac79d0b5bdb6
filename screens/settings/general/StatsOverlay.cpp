/*
 * Averages frame times over stretches of at least half a second and writes them to a label.
 * OnUpdate gathers until a stretch is full, prints it, then calls OnEnable to start the next from
 * zero.
 */
#include "screens/settings/general/StatsOverlay.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/platform/Display.h"
#include "engine/render/Rendering.h"
#include "engine/ui/Label.h"

namespace vantoro {

void StatsOverlay::OnEnable() {
    frames = 0;
    seconds = longestFrame = 0;
}

void StatsOverlay::OnUpdate(float) {
    constexpr float kInterval = 0.5f;
    ++frames;
    seconds += Time::RealDelta();
    longestFrame = std::max(longestFrame, Time::RealDelta());
    if (seconds < kInterval) return;

    // At least one frame has been counted, so this cannot divide by zero. 30 frames in 0.5 s give
    // 60 FPS and 16.7 ms.
    const float mean = seconds / static_cast<float>(frames);
    const FrameStatistics& drawn = Rendering::Statistics();
    text->SetText(fmt::format("<b>{:.0f} FPS</b>\n{:.1f} ms, worst {:.1f}\n{} draws\n{} triangles\n{}x{}",
                              1 / mean, 1000 * mean, 1000 * longestFrame, drawn.drawCalls, drawn.triangles,
                              Display::Width(), Display::Height()));
    OnEnable();
}

}  // namespace vantoro
